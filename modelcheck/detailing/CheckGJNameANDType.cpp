/*
 * Derives a letter key from each beam or column name and looks for it among the configured entries
 * of other types in the same category; a hit means the name belongs to another type. CheckProject
 * first has LoadData fill the member tables and the global type cache, which both matchers read.
 * It then runs one matcher, chosen by edition. Store collects the hits in result_, and the last
 * loop turns them into findings.
 */
#include "modelcheck/detailing/CheckGJNameANDType.h"

#include "modelcheck/engine/CheckContext.h"
#include "modelcheck/engine/CloudCheckConfig.h"
#include "modelcheck/engine/CloudEdition.h"
#include "modelcheck/engine/ComponentCaches.h"
#include "modelcheck/detailing/ConfigEntryMessage.h"
#include "platform/text/crt.h"
#include "suite/qzprojdb/CAccessProject_ComParmsSet_ComIdTable.h"
#include "suite/qzprojdb/CAccessProject_ComponentsTable.h"
#include "suite/qzprojdb/CProjectVar.h"
#include "suite/qzshared/paths/qzmfc_split.h"

namespace CheckEntAttr {

namespace {

constexpr const wchar_t* kSection = L"CheckGJNameANDType";

std::vector<CCheckGJNameANDType::ComTypeNameInfo> ReadTable(const wchar_t* key) {
  CString value;
  cloudcheck::ReadConfigValue(kSection, key, value);
  CStringArray rejected;
  std::vector<CCheckGJNameANDType::ComTypeNameInfo> entries;
  // Entries that cannot be parsed land in rejected and are reported below, while the remaining
  // ones stay in use.
  for (const cloudcheck::NameTableEntry& e : cloudcheck::ParseNameTable(value, &rejected))
    entries.push_back({e.comType, e.componentType, e.nameKey, e.typeName});
  modelcheck::ReportSkippedConfigEntries(kSection, key, rejected);
  return entries;
}

}  // namespace

// For a beam named "B1KL2" the marked text is "B@KL@", the kept groups are "B" and "KL", and only
// "KL" holds an "L", so the key is "KL". "KL1L2" has two groups with an "L" and gives 0.
int CCheckGJNameANDType::GetNameKey(const CString& name, int comType, CString& key) {
  key.Empty();
  CString marked = name;
  // Digits become the separator, so a single split yields the letter groups; an "@" already in the
  // name separates as well.
  for (int i = 0; i < marked.GetLength(); ++i)
    if (marked.GetAt(i) >= L'0' && marked.GetAt(i) <= L'9') marked.SetAt(i, L'@');
  CStringArray parts;
  if (QzMfc::Fun::SplitCString(marked, parts, L"@") == 0) return 0;
  CStringArray kept;
  for (int i = 0; i < parts.GetSize(); ++i)
    if (!parts[i].IsEmpty()) kept.Add(parts[i]);
  const int category = comType / 100;
  if (category != 1 && category != 2) return 1;
  const wchar_t letter = category == 1 ? L'L' : L'Z';
  int count = 0;
  int which = -1;
  for (int i = 0; i < kept.GetSize(); ++i)
    if (kept[i].Find(letter) >= 0) {
      // which keeps the first hit, and it is used only when count ends at exactly 1.
      if (count++ == 0) which = i;
    }
  if (count != 1) return 0;
  // The group that holds the letter names the type, also after a prefix
  // such as "B1" in "B1KL2".
  key = kept[which];
  return 1;
}

void CCheckGJNameANDType::LoadConfig() {
  rebarEntries_ = ReadTable(L"GJCheckTypeToName");
  quantityEntries_ = ReadTable(L"SLCheckTypeToName");
}

void CCheckGJNameANDType::LoadData() {
  // The tables are emptied because the rule object can run more than once. componentTypes_ depends
  // on it most: emplace never overwrites, so a value from an earlier run would otherwise stay.
  names_.clear();
  rebarEntries_.clear();
  quantityEntries_.clear();
  componentTypes_.clear();
  LoadConfig();
  RefreshComponentCaches();
  using P = CProject_ComParmsSet_ComIdTable::CFieldInfo;
  // Owns the table only when it is queried here; it is declared outside the if so that parms stays
  // valid through the loop below.
  std::unique_ptr<CSQLDataSet> ownParms;
  const CSQLDataSet* parms = SnapshotComParmsTable();
  if (!parms) {
    ownParms = CAccessProject_ComParmsSet_ComIdTable().GetDataSet();
    parms = ownParms.get();
  }
  if (parms) {
    const int name = parms->FindField(P::parmname), comId = parms->FindField(P::comid);
    const int value = parms->FindField(P::parmvalue);
    for (int r = 1; r <= parms->GetRowCount(); ++r)
      if (parms->GetAsString(name, r) == L"componenttype")
        componentTypes_.emplace(parms->GetAsInteger(comId, r), _wtoi(parms->GetAsString(value, r)));
  }
  // With a snapshot of the component rows the names come from it and the database query below is
  // skipped.
  if (const auto* rows = SnapshotComponentRows()) {
    for (const CComponentRecord& rec : *rows) names_[rec.id] = rec.comName;
    return;
  }
  using C = CProject_ComponentsTable::CFieldInfo;
  if (auto coms = CAccessProject_ComponentsTable().GetDataSet())
    for (int r = 1; r <= coms->GetRowCount(); ++r)
      names_[coms->GetAsInteger(C::id, r)] = coms->GetAsString(C::comname, r);
}

// An unknown id gives an empty name, for which GetNameKey returns 0, so the matchers pass over
// that component.
CString CCheckGJNameANDType::NameOf(int comId) const {
  const auto it = names_.find(comId);
  return it == names_.end() ? CString() : it->second;
}

void CCheckGJNameANDType::Store(int comId, const ComTypeNameInfo& e) {
  // insert reports true only for a new id, so the first matching entry in table order wins when
  // several match.
  if (inResult_.insert(comId).second) result_.emplace_back(comId, e);
}

void CCheckGJNameANDType::MatchQuantityEdition() {
  for (int i = 0; i < g_comTypeCache.GetSize(); ++i) {
    const int id = g_comTypeCache.GetKeyAt(i);
    const int type = g_comTypeCache.GetValueAt(i);
    if (!context || !context->IsComInScope(id, 103)) continue;
    CString key;
    if (!GetNameKey(NameOf(id), type, key)) continue;
    // The category is the type code divided by 100: an entry for 101 can hit a component of type
    // 104 with the same key, but never one of type 201.
    for (const ComTypeNameInfo& e : quantityEntries_)
      if (e.comType != type && e.comType / 100 == type / 100 && key == e.nameKey) Store(id, e);
  }
}

void CCheckGJNameANDType::MatchRebarEdition() {
  for (int i = 0; i < g_comTypeCache.GetSize(); ++i) {
    const int id = g_comTypeCache.GetKeyAt(i);
    const int type = g_comTypeCache.GetValueAt(i);
    if (!context || !context->IsComInScope(id, 103)) continue;
    CString key;
    if (!GetNameKey(NameOf(id), type, key)) continue;
    const auto found = componentTypes_.find(id);
    const int componentType = found == componentTypes_.end() ? 0 : found->second;
    // A missing "componenttype" row and a value that _wtoi reads as 0 both end up here as 0. Types
    // 111 and 104 are compared by type code whatever their value is.
    const bool plain = componentType == 0 || type == 111 || type == 104;
    for (const ComTypeNameInfo& e : rebarEntries_) {
      if (plain) {
        // Here the entry's subType decides, and its comType may equal the component's own. An
        // entry of type 101 with subType 2 thus hits a component of type 101 whose value is 3, if
        // the keys agree.
        if (e.comType != type && e.comType / 100 == type / 100 && key == e.nameKey) Store(id, e);
      } else if (e.subType != componentType && e.comType / 100 == type / 100 && key == e.nameKey) {
        Store(id, e);
      }
    }
  }
}

void CCheckGJNameANDType::CheckProject(CheckFindingList& out) {
  LoadData();
  result_.clear();
  inResult_.clear();
  if (IsCloudRebarEdition())
    MatchRebarEdition();
  else
    MatchQuantityEdition();
  CFloorShowIds floors;
  floors.LoadFromProject();
  for (const auto& [comId, entry] : result_) {
    ComIdErrorInfo info;
    // A component whose details cannot be filled in gives no finding.
    if (!FillErrorInfoFromCom(comId, info, floors)) continue;
    info.message.Format(L"%s未定义为%s", entry.nameKey, entry.typeName);
    out.Add(info);
  }
}

CCheckAttr* MakeCCheckGJNameANDType() { return new CCheckGJNameANDType; }

}  // namespace CheckEntAttr
