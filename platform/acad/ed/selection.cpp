#include "platform/acad/ed/selection.h"

#include <map>
#include <unordered_set>
#include <vector>

#include "platform/acad/db/block_table.h"
#include "platform/acad/db/database.h"
#include "platform/acad/db/entity.h"
#include "platform/acad/db/host_services.h"
#include "platform/acad/ed/editor_input.h"
#include "platform/acad/ed/input_parse.h"
#include "platform/acad/host_console.h"
#include "platform/text/crt.h"

namespace qzplat {
namespace {

// Selection-set names carry this mark in their second word, so an entity
// name is never taken for a set.
constexpr Adesk::IntPtr kSetMark = 0x5353;

struct SetRegistry {
  Adesk::IntPtr next = 1;
  std::map<Adesk::IntPtr, std::vector<AcDbObjectId>> sets;
};

SetRegistry& Sets() {
  static SetRegistry r;
  return r;
}

std::vector<AcDbObjectId>* FindSet(const ads_name ss) {
  if (!ss || ss[1] != kSetMark) return nullptr;
  const auto it = Sets().sets.find(ss[0]);
  return it == Sets().sets.end() ? nullptr : &it->second;
}

bool IsLiveEntity(const AcDbObjectId& id) {
  AcRxClass* cls = id.objectClass();
  return cls && !id.isErased() && cls->isDerivedFrom(AcDbEntity::desc());
}

std::vector<std::wstring> Tokens(const std::wstring& line) {
  std::vector<std::wstring> tokens;
  std::wstring t;
  for (wchar_t c : line) {
    if (c == L' ' || c == L'\t' || c == L',') {
      if (!t.empty()) tokens.push_back(t);
      t.clear();
    } else {
      t += c;
    }
  }
  if (!t.empty()) tokens.push_back(t);
  return tokens;
}

// Adds the entities one answer names; notes what it cannot take.
void AddAnswer(const std::wstring& answer, AcDbObjectIdArray& ids, std::unordered_set<AcDbObjectId>& seen) {
  auto& console = HostConsole::Instance();
  const auto add = [&](const AcDbObjectId& id) {
    if (seen.insert(id).second) ids.append(id);
  };
  if (_wcsicmp(answer.c_str(), L"all") == 0) {
    for (const AcDbObjectId& id : AllModelSpaceEntities()) add(id);
    return;
  }
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  for (const std::wstring& token : Tokens(answer)) {
    AcDbHandle handle;
    AcDbObjectId id;
    if (!AcDbHandle::fromAscii(token.c_str(), handle) || !db ||
        db->getAcDbObjectId(id, false, handle) != Acad::eOk || !IsLiveEntity(id)) {
      console.Print(L"\n未找到句柄为 " + token + L" 的图元。");
      continue;
    }
    add(id);
  }
}

}  // namespace

AcDbObjectIdArray AllModelSpaceEntities() {
  AcDbObjectIdArray ids;
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  if (!db) return ids;
  AcDbBlockTable* table = nullptr;
  if (db->getBlockTable(table, AcDb::kForRead) != Acad::eOk) return ids;
  AcDbObjectId modelSpace;
  const Acad::ErrorStatus es = table->getAt(ACDB_MODEL_SPACE, modelSpace);
  table->close();
  if (es != Acad::eOk) return ids;
  for (AcDbBlockTableRecordIterator it(modelSpace, true, true); !it.done(); it.step()) {
    AcDbObjectId id;
    if (it.getEntityId(id) == Acad::eOk && IsLiveEntity(id)) ids.append(id);
  }
  return ids;
}

int SelectEntities(const std::wstring& prompt, AcDbObjectIdArray& ids, bool single) {
  ids.removeAll();
  std::unordered_set<AcDbObjectId> seen;
  auto& console = HostConsole::Instance();
  for (;;) {
    const auto line = console.Prompt(prompt);
    if (!line || TrimAnswer(*line) == kCancelAnswer) {
      console.Print(L"\n*取消*");
      ids.removeAll();
      return RTCAN;
    }
    const std::wstring answer = TrimAnswer(*line);
    if (answer.empty()) break;
    const int before = ids.length();
    AddAnswer(answer, ids, seen);
    console.Print(L"\n找到 " + std::to_wstring(ids.length() - before) + L" 个");
    if (single) break;
  }
  return ids.isEmpty() ? RTERROR : RTNORM;
}

int OpenSelectionSets() { return static_cast<int>(Sets().sets.size()); }

}  // namespace qzplat

int acedSSGet(const ACHAR* mode, const void*, const void*, const resbuf* filter, ads_name ss) {
  if (!ss) return RTERROR;
  ss[0] = ss[1] = 0;
  if (filter) return RTREJ;
  const std::wstring m = mode ? mode : L"";
  AcDbObjectIdArray ids;
  int rc;
  if (m.empty() || m == L":S" || m == L"_:S") {
    rc = qzplat::SelectEntities(L"\n选择对象: ", ids, m != L"");
  } else if (m == L"X" || m == L"_X") {
    ids = qzplat::AllModelSpaceEntities();
    rc = ids.isEmpty() ? RTERROR : RTNORM;
  } else if (m == L"I" || m == L"_I") {
    rc = RTERROR;  // no pick-first set in this host
  } else {
    return RTREJ;
  }
  if (rc != RTNORM) return rc;
  auto& sets = qzplat::Sets();
  const Adesk::IntPtr key = sets.next++;
  sets.sets[key] = ids.vec();
  ss[0] = key;
  ss[1] = qzplat::kSetMark;
  return RTNORM;
}

int acedSSFree(const ads_name ss) {
  if (!qzplat::FindSet(ss)) return RTERROR;
  qzplat::Sets().sets.erase(ss[0]);
  return RTNORM;
}

int acedSSLength(const ads_name ss, Adesk::Int32* len) {
  const auto* set = qzplat::FindSet(ss);
  if (!set || !len) return RTERROR;
  *len = static_cast<Adesk::Int32>(set->size());
  return RTNORM;
}

int acedSSName(const ads_name ss, Adesk::Int32 i, ads_name entres) {
  const auto* set = qzplat::FindSet(ss);
  if (!set || !entres || i < 0 || static_cast<std::size_t>(i) >= set->size()) return RTERROR;
  const AcDbObjectId& id = (*set)[static_cast<std::size_t>(i)];
  entres[0] = id.asOldId();
  entres[1] = 0;
  return RTNORM;
}

Acad::ErrorStatus acdbGetAdsName(ads_name& objName, AcDbObjectId objId) {
  if (objId.isNull()) return Acad::eNullObjectId;
  objName[0] = objId.asOldId();
  objName[1] = 0;
  return Acad::eOk;
}

Acad::ErrorStatus acdbGetObjectId(AcDbObjectId& objId, const ads_name objName) {
  if (!objName || objName[0] == 0 || objName[1] != 0) return Acad::eInvalidInput;
  objId = AcDbObjectId(reinterpret_cast<AcDbStub*>(objName[0]));
  return Acad::eOk;
}
