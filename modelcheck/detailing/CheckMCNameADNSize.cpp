/*
 * Cross-checks the name, the size text and the section parameters of components of types 601, 602
 * and 604. CheckProject feeds rows from the snapshot or, failing that, from the database table
 * into one judge lambda, which filters them and collects offending ids. Offends compares the size
 * text with the parameters first and the name with the size text second. NameMatchesSize takes
 * over for names that do not spell the size out with a "*".
 */
#include "modelcheck/detailing/CheckMCNameADNSize.h"

#include <memory>
#include <unordered_set>
#include <vector>

#include "modelcheck/engine/CheckContext.h"
#include "modelcheck/engine/ComponentCaches.h"
#include "platform/text/crt.h"
#include "suite/qzprojdb/CAccessProject_ComponentsTable.h"
#include "suite/qzprojdb/CProjectComponentsOpr.h"
#include "suite/qzprojdb/CSLComponentManager.h"
#include "suite/qzshared/paths/qzmfc_split.h"

namespace CheckEntAttr {

namespace {

bool IsCheckedShape(int vectorId) {
  return vectorId == 60101 || vectorId == 60201 || vectorId == 60401 || vectorId == 60405;
}

// The value of the first section parameter of that name ("" when none).
CString ParmOf(const NDataModelDataSet* set, const wchar_t* name) {
  if (!set) return CString();
  for (int r = 1; r <= set->GetRowCount(); ++r)
    if (set->GetAsString(L"parmname", r) == name) return set->GetAsString(L"parmvalue", r);
  return CString();
}

}  // namespace

// For "M0921" and "900*2100" the marked name is "@0921", the group "0921" splits into 9 and 21,
// and 900 / 100 and 2100 / 100 give the same pair, so the result is 1. "M1021" with that size
// gives 0.
int CCheckMCNameADNSize::NameMatchesSize(const CString& name, const CString& sizeText) {
  CString marked = name;
  for (int i = 0; i < marked.GetLength(); ++i)
    if (marked.GetAt(i) < L'0' || marked.GetAt(i) > L'9') marked.SetAt(i, L'@');
  CStringArray parts;
  if (QzMfc::Fun::SplitCString(marked, parts, L"@") == 0) return 1;
  CStringArray groups;
  // Only runs of exactly four digits can be read as width and height; "M12" or "M10021" gives no
  // group and passes as a match.
  for (int i = 0; i < parts.GetSize(); ++i)
    if (parts[i].GetLength() == 4) groups.Add(parts[i]);
  CStringArray size;
  if (QzMfc::Fun::SplitCString(sizeText, size, L"*") != 2) return 1;
  if (groups.GetSize() == 0) return 1;
  // Integer division drops the remainder, so a width of 950 also gives 9 and agrees with "0921".
  const int width = _wtoi(size[0]) / 100;
  const int height = _wtoi(size[1]) / 100;
  // One agreeing group suffices, so other four-digit numbers in the name do no harm.
  for (int i = 0; i < groups.GetSize(); ++i)
    if (_wtoi(groups[i].Left(2)) == width && _wtoi(groups[i].Right(2)) == height) return 1;
  return 0;
}

bool CCheckMCNameADNSize::Offends(int comType, const CString& name, const CString& sizeText, const CString& b,
                                  const CString& h, const CString& w, const CString& h1) {
  // A size text without "*" is not judged at all, whatever the name says.
  if (sizeText.Find(L'*') < 0) return false;
  if (comType == 601 || comType == 602) {
    // This compares texts, not numbers, so the size text must repeat the parameter values
    // character for character.
    if (sizeText != b + L"*" + h) return true;
    if (name.Find(L'*') < 0) return NameMatchesSize(name, sizeText) == 0;
    // A name with a "*" must contain the complete size text, as "M900*2100" does for "900*2100".
    return name.Find(sizeText) < 0;
  }
  if (comType == 604) {
    const CString sides = w + L"*" + h1;
    if (sizeText != L"矩形" + sides && sizeText != L"梯形" + sides) return true;
    // Drops the two characters of the shape word, which the test above has made certain:
    // "矩形1500*1200" leaves "1500*1200".
    const CString s = sizeText.Mid(2);
    if (name.Find(L'*') < 0) return NameMatchesSize(name, s) == 0;
    return name.Find(s) < 0;
  }
  return false;
}

void CCheckMCNameADNSize::CheckProject(CheckFindingList& out) {
  RefreshComponentCaches();
  std::vector<int> offenders;
  // Filled only after Offends has returned true, so an id that occurs in several rows is reported
  // once.
  std::unordered_set<int> offending;
  // name and sizeText read only for a component that gets that far.
  const auto judge = [&](int id, const auto& name, const auto& sizeText) {
    if (!context || !context->IsComInScope(id, 105)) return;
    if (!IsCheckedShape(CProjectComponentsOpr::GetVectorID(id))) return;
    // An id missing from the type cache becomes type 0 and is dropped by the next test, before any
    // parameters are loaded.
    const int type = g_comTypeCache.ValueOr(id, 0);
    if (type != 601 && type != 602 && type != 604) return;
    NDataModelDataSet* parms = nullptr;
    CProjectComponentsOpr::GetVectorParmDataSet(id, parms);
    // Takes over the raw pointer so that the set is freed after the judgement; ParmOf accepts null
    // when there is none.
    const std::unique_ptr<NDataModelDataSet> owned(parms);
    if (Offends(type, name(), sizeText(), ParmOf(parms, L"B"), ParmOf(parms, L"H"), ParmOf(parms, L"W"),
                ParmOf(parms, L"H1")) &&
        offending.insert(id).second)
      offenders.push_back(id);
  };
  if (const auto* rows = SnapshotComponentRows()) {
    for (const CComponentRecord& rec : *rows)
      judge(rec.id, [&] { return rec.comName; }, [&] { return rec.bz; });
  } else {
    auto coms = CAccessProject_ComponentsTable().GetDataSet();
    // Without the table no component can be judged, so the check ends with no findings.
    if (!coms) return;
    using C = CProject_ComponentsTable::CFieldInfo;
    for (int r = 1; r <= coms->GetRowCount(); ++r)
      judge(coms->GetAsInteger(C::id, r), [&] { return coms->GetAsString(C::comname, r); },
            [&] { return coms->GetAsString(C::bz, r); });
  }
  CFloorShowIds floors;
  floors.LoadFromProject();
  for (int id : offenders) {
    ComIdErrorInfo info;
    if (!FillErrorInfoFromCom(id, info, floors)) continue;
    info.message.Format(L"%s名称与尺寸不对应", CSLComponentManager::Instance()->GetComName(id));
    out.Add(info);
  }
}

CCheckAttr* MakeCCheckMCNameADNSize() { return new CCheckMCNameADNSize; }

}  // namespace CheckEntAttr
