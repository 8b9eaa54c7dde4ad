/*
 * Finds components that duplicate another on their own floor or on the floor of the next storey.
 * CheckFloor reloads the storey table, runs the same-floor pass, then makes one upper pass per
 * storey the floor serves. Both passes take the fixed groups out of the full entity list first and
 * sort the remainder by component type, so what a group took is not compared again. ReportRepeats
 * narrows the candidates with GetObjIn and lets IsRepeat decide; in the rebar edition, the
 * same-floor pass leaves listed rebar to the suite's checkers.
 */
#include "modelcheck/rules/EntRepeatCheacker.h"

#include <algorithm>
#include <iterator>
#include <unordered_map>
#include <unordered_set>

#include "modelcheck/engine/CloudEdition.h"
#include "modelcheck/rules/EntityFinding.h"
#include "modelcheck/rules/IdListDifference.h"
#include "suite/qzarxcore/CQzAcDbOpenAction.h"
#include "suite/qzarxcore/QzFunCad.h"
#include "suite/qzarxcore/QzFunEnt.h"
#include "suite/qzbargraphics/CCheckBanJinOverSCSX.h"
#include "suite/qzbargraphics/CGraphGJOpExport.h"
#include "suite/qzentities/Qzentities.h"
#include "suite/qzlogic/CCheckRepeat.h"
#include "suite/qzlogic/ComAct.h"
#include "suite/qzlogic/CRegistOpSingle.h"
#include "suite/qzprojdb/CAccessProject_FloorTable.h"
#include "suite/qzprojdb/CProjectGdtz.h"
#include "suite/qzprojdb/CProjectVar.h"

namespace CheckEntAttr {

namespace {

constexpr int kType = 108;
// Types compared in plan only (flag 0).
constexpr int kPlanOnlyTypes[] = {409, 407, 510, 701, 713, 812, 818, 901, 902, 903, 904};
// Rebar the rebar edition leaves to the suite's checkers, in this order.
constexpr int kSuiteRebarTypes[] = {109, 110, 312, 1108, 1105, 1208, 1205, 1206};

// A group of the rule: entities of operator kinds, or of component types.
struct Group {
  bool byKind;
  std::vector<int> codes;
};
// Members of a group are compared across its codes: a 401 can duplicate a 402, which the later
// comparison by single type would never put together.
const Group kGroups[] = {
    {true, {27, 29, 28, 31}},
    {false, {401, 402}},
    {true, {12, 13, 14, 17, 15, 16}},
    {false, {704, 705}},
};

void Collect(AcDbDatabase* db, const Group& g, AcArray<AcDbObjectId>& ids) {
  if (g.byKind)
    SLPubFun::GetObjsOfKey(db, g.codes, ids);
  else
    SLPubFun::GetObjsOfComtype(db, g.codes, ids);
}

// The reported pairs of one comparison: an entity and those already
// reported as its duplicates.
using ReportedPairs = std::unordered_map<AcDbObjectId, std::unordered_set<AcDbObjectId>>;

}  // namespace

CCheckAttr* MakeEntRepeatCheacker() { return new CEntRepeatCheacker; }

// Runs at the start of each CheckFloor, so the storey lookups there use the table as it is now.
// Reset comes before Init to drop the storeys of the previous floor's run.
void CEntRepeatCheacker::LoadStoreyTable() {
  CAccessProject_FloorTable floors;
  std::unique_ptr<CSQLDataSet> set = floors.GetSortDataSet();
  storeys_.Reset();
  storeys_.Init(set.get());
  CUIntArray ids;
  CStringArray names;
  floors.GetFloorInfo_FloorID_LCMC(ids, names);
}

void CEntRepeatCheacker::CheckFloor(int floorId, AcDbDatabase* floorDb, CheckFindingList& out) {
  LoadStoreyTable();
  CheckSameFloor(floorId, floorDb, out);
  CArray<int> storeys;
  // One floor can serve several storeys. If it serves 3 and 4, storey 3 compares the floor with
  // itself, shifted by the storey height, and storey 4 compares it with the floor of the storey
  // above.
  storeys_.GetCC(floorId, storeys);
  for (int i = 0; i < storeys.GetSize(); ++i) {
    const int s = storeys[i];
    int next = -9999;
    // A storey with no next one, or one given as its own next, has nothing above to compare with.
    if (!storeys_.GetCCNext(s, next) || next == s) continue;
    int upperFloorId = -1;
    storeys_.GetFloorId(next, upperFloorId);
    AcDbDatabase* upperDb = Floors().OpenFloorDatabase(upperFloorId);
    // An upper drawing that does not open ends this storey's comparison; the floor's other storeys
    // still get theirs.
    if (upperDb == nullptr) continue;
    // A storey without a height cannot be placed under the next one.
    double h = 0.0;
    if (!storeys_.GetCcCg(s, h)) continue;
    // The height goes in negated: for a storey of 3000 the offset is -3000, and it reaches
    // CCheckRepeat unchanged. Same-floor comparisons use 0.0.
    CheckUpperFloor(floorId, floorDb, upperFloorId, upperDb, -h, out);
  }
}

void CEntRepeatCheacker::CheckSameFloor(int floorId, AcDbDatabase* db, CheckFindingList& out) {
  AcArray<AcDbObjectId> all;
  SLPubFun::GetAllCustomEnt(db, all);
  for (const Group& g : kGroups) {
    AcArray<AcDbObjectId> ids;
    Collect(db, g, ids);
    // Without this removal the group's members would be compared a second time by type below.
    RemoveIdsFrom(all, ids);
    CompareWithinGroup(floorId, ids, out);
  }
  if (IsCloudRebarEdition()) {
    for (int type : kSuiteRebarTypes) {
      AcArray<AcDbObjectId> ids;
      SLPubFun::GetObjsOfComtype(db, type, ids);
      std::vector<SLPubFun::ErrorInfo> errors;
      // 1108 and 1208 share a checker and differ in its first argument; types without a checker of
      // their own, such as 110 or 1105, go to the common one by operator kind.
      if (type == 109)
        CGraphGJOpExport::JudgeRepeat_DiaoJin(errors, db);
      else if (type == 312)
        CGraphGJOpExport::JudgeRepeat_Qtjj(errors, db);
      else if (type == 1108)
        CGraphGJOpExport::JudgeRepeat_CJ(0, errors, db);
      else if (type == 1208)
        CGraphGJOpExport::JudgeRepeat_CJ(1, errors, db);
      else {
        int kind = -1;
        CRegistOpSingle::GetMeByComType(type, kind);
        CGraphGJOpExport::JudgeSteelRepeat_Comn(kind, errors, db);
      }
      AddSuiteRepeatFindings(floorId, errors, out);
      // Removed whether or not the suite found a repeat: its verdict stands, and the comparison by
      // type must not judge these entities again.
      RemoveIdsFrom(all, ids);
    }
    CCheckBanJinOverSCSX layers;
    const std::vector<std::vector<int>> slabKinds{{54}, {55, 56, 58}, {57}}, raftKinds{{64, 69}, {65}, {66}};
    // Slab rebar in the first round, raft rebar in the second. The suite's checker reads the
    // drawing itself; layerIds serves just to take the same kinds out of the remainder.
    for (int raft = 0; raft < 2; ++raft) {
      AcArray<AcDbObjectId> layerIds;
      for (const std::vector<int>& kinds : raft ? raftKinds : slabKinds) SLPubFun::GetObjsOfKey(db, kinds, layerIds);
      std::vector<SLPubFun::ErrorInfo> errors;
      if (raft)
        layers.CheckFBanJinOverSCSX(errors, db);
      else
        layers.CheckBanJinOverSCSX(errors, db);
      AddSuiteRepeatFindings(floorId, errors, out);
      RemoveIdsFrom(all, layerIds);
    }
  }
  CMapA2BArray<int, IdArrayPtr> byType;
  GroupByComType(all, byType);
  for (int i = 0; i < byType.GetSize(); ++i) CompareWithinGroup(floorId, *byType.GetValueAt(i), out);
}

// Makes no distinction between editions: rebar is compared by type here like other components,
// without the suite's checkers.
void CEntRepeatCheacker::CheckUpperFloor(int floorId, AcDbDatabase* db, int upperFloorId, AcDbDatabase* upperDb,
                                         double offset, CheckFindingList& out) {
  AcArray<AcDbObjectId> all, upperAll;
  SLPubFun::GetAllCustomEnt(db, all);
  SLPubFun::GetAllCustomEnt(upperDb, upperAll);
  for (const Group& g : kGroups) {
    AcArray<AcDbObjectId> ids, upperIds;
    Collect(db, g, ids);
    Collect(upperDb, g, upperIds);
    RemoveIdsFrom(all, ids);
    // Both remainders lose the group's members, or a grouped entity above could turn up again as a
    // candidate by type.
    RemoveIdsFrom(upperAll, upperIds);
    CompareWithUpperGroup(floorId, ids, upperFloorId, upperIds, offset, out);
  }
  CMapA2BArray<int, IdArrayPtr> lower, upper;
  GroupByComType(all, lower);
  GroupByComType(upperAll, upper);
  std::unordered_map<int, int> upperIndex;
  // Keeps the position of each type in upper, so the loop below finds the matching list without a
  // search through the map.
  for (int i = 0; i < upper.GetSize(); ++i) upperIndex.emplace(upper.GetKeyAt(i), i);
  for (int i = 0; i < lower.GetSize(); ++i) {
    int mode = 0;
    // Types whose mode cannot be read or is 0 are not compared between floors. The fixed groups
    // above do not pass through this test.
    if (!CProjectGdtz::GetBgMode_ComType(lower.GetKeyAt(i), mode) || mode == 0) continue;
    const auto u = upperIndex.find(lower.GetKeyAt(i));
    if (u == upperIndex.end()) continue;
    CompareWithUpperGroup(floorId, *lower.GetValueAt(i), upperFloorId, *upper.GetValueAt(u->second), offset, out);
  }
}

// The list serves as keys and candidates at once, so a pair can be met from both sides;
// ReportRepeats reports it once.
void CEntRepeatCheacker::CompareWithinGroup(int floorId, const AcArray<AcDbObjectId>& ids, CheckFindingList& out) {
  ReportRepeats(floorId, ids, ids, 0.0, L"与本层构件 ", out);
}

void CEntRepeatCheacker::CompareWithUpperGroup(int floorId, const AcArray<AcDbObjectId>& ids, int,
                                               const AcArray<AcDbObjectId>& upperIds, double offset,
                                               CheckFindingList& out) {
  ReportRepeats(floorId, ids, upperIds, offset, L"与上层构件 ", out);
}

void CEntRepeatCheacker::ReportRepeats(int floorId, const AcArray<AcDbObjectId>& ids,
                                       const AcArray<AcDbObjectId>& candidates, double offset, const wchar_t* prefix,
                                       CheckFindingList& out) {
  // The scope filter works on a copy and leaves the candidates whole: an entity in scope is also
  // compared with those outside it.
  AcArray<AcDbObjectId> keys(ids);
  FilterIds(kType, keys);
  if (keys.length() == 0 || candidates.length() == 0) return;
  CIdMap map;
  SLPubFun::GetObjIn(keys, candidates, map, 0.0);
  ReportedPairs reported;
  for (int i = 0; i < map.GetSize(); ++i) {
    const AcDbObjectId a = map.GetKeyAt(i);
    // Creates the entry even when nothing is found. The reference stays valid while the map grows,
    // since unordered_map does not move its elements.
    std::unordered_set<AcDbObjectId>& mine = reported[a];
    if (!map.GetValueAt(i)) continue;
    for (const AcDbObjectId& b : *map.GetValueAt(i)) {
      const auto theirs = reported.find(b);
      // Skips a pair already reported from the other side: once A has reported B, B meets A and
      // finds itself in A's set. Three mutual duplicates A, B and C thus give three findings, A-B,
      // A-C and B-C, not six.
      if (theirs != reported.end() && theirs->second.count(a)) continue;
      if (!IsRepeat(a, b, offset)) continue;
      mine.insert(b);
      ComIdErrorInfo f = EntityFinding(floorId, a, kType, CString(prefix) + FormatEntName(b) + L"重复");
      // The finding belongs to a; the handle of b goes along as the related one, so the partner
      // can be found without parsing the message.
      f.relHandles.append(QzFun::cad::Id2Handle(b));
      out.Add(f);
    }
  }
}

// 409 is in the list and gives 0; 201 is not and gives 1.
int CEntRepeatCheacker::RepeatFlagOf(int comType) {
  return std::find(std::begin(kPlanOnlyTypes), std::end(kPlanOnlyTypes), comType) != std::end(kPlanOnlyTypes) ? 0
                                                                                                              : 1;
}

// Type and shape class are taken from id alone, so the order of the two arguments matters when
// they differ in type. The first matching shape class picks the comparison, and an entity of none
// of the four is no repeat.
int CEntRepeatCheacker::IsRepeat(const AcDbObjectId& id, const AcDbObjectId& otherId, double offset) {
  int comType = 0;
  SLPubFun::GetComTypeFromObjId(id, comType);
  const int flag = RepeatFlagOf(comType);
  CCheckRepeat check;
  check.SetAreaBoundStyle(1);
  check.SetLineBoundStyle(1);
  check.SetBG_DesSubSrc(offset);
  if (QzFun::ent::IsKindOf(id, CQzAcDotEnt::desc())) return check.CheckDotRepeat(id, otherId, flag);
  if (QzFun::ent::IsKindOf(id, CQzAcOneLineEnt::desc())) return check.CheckLineRepeat(id, otherId, flag);
  if (QzFun::ent::IsKindOf(id, CQzAcMultiLineEnt::desc())) return check.CheckMLineRepeat(id, otherId, flag);
  if (QzFun::ent::IsKindOf(id, CQzAcAreaEnt::desc())) return check.CheckAreaRepeat(id, otherId, flag);
  return 0;
}

// Appends to the lists in map and adds a list for a type seen first.
void CEntRepeatCheacker::GroupByComType(const AcArray<AcDbObjectId>& ids, CMapA2BArray<int, IdArrayPtr>& map) {
  std::unordered_map<int, int> index;
  // Seeded from the entries already present, so a map that is not empty is extended and gets no
  // second list for a type.
  for (int i = 0; i < map.GetSize(); ++i) index.emplace(map.GetKeyAt(i), i);
  for (const AcDbObjectId& id : ids) {
    if (QzFun::ent::IsKindOf(id, CQzAcLiangZZ::desc())) continue;
    int type = -1;
    SLPubFun::GetComTypeFromObjId(id, type);
    // Also drops an entity whose type lookup leaves the initial -1.
    if (type < 100) continue;
    auto it = index.find(type);
    if (it == index.end()) {
      map.Add(type, IdArrayPtr(new AcArray<AcDbObjectId>()));
      // The new list's position is the last one, which relies on Add appending at the end.
      it = index.emplace(type, map.GetSize() - 1).first;
    }
    map.GetValueAt(it->second)->append(id);
  }
}

// Turns one suite entry into one finding: for A, B and C it is reported on A and names B and C
// together, where ReportRepeats would make a finding per pair.
void CEntRepeatCheacker::AddSuiteRepeatFindings(int floorId, const std::vector<SLPubFun::ErrorInfo>& errors,
                                                CheckFindingList& out) {
  for (const SLPubFun::ErrorInfo& e : errors) {
    // An entry with a single entity names no partner to report.
    if (e.ObjIds.length() <= 1) continue;
    // The suite checks the whole drawing: an entry is the run's when its
    // first entity is in scope, as any candidate of the rule.
    AcArray<AcDbObjectId> first;
    first.append(e.ObjIds[0]);
    FilterIds(kType, first);
    if (first.length() == 0) continue;
    AcArray<AcDbObjectId> others;
    for (int i = 1; i < e.ObjIds.length(); ++i) others.append(e.ObjIds[i]);
    ComIdErrorInfo f = EntityFinding(floorId, e.ObjIds[0], kType, L"与构件 " + FormatEntNames(others) + L"重复");
    CollectHandles(others, f.relHandles);
    out.Add(f);
  }
}

// The handle follows the name because components may share a name, and the handle is unique within
// its drawing.
CString CEntRepeatCheacker::FormatEntName(const AcDbObjectId& id) {
  CString name;
  ComAct::GetGjName(id, name);
  return name + L"(句柄:" + QzFun::cad::Handle2Str(QzFun::cad::Id2Handle(id)) + L")";
}

CString CEntRepeatCheacker::FormatEntNames(const AcArray<AcDbObjectId>& ids) {
  CString text;
  for (int i = 0; i < ids.length(); ++i) {
    if (i > 0) text += L",";
    text += FormatEntName(ids[i]);
  }
  return text;
}

// Adds to handles without clearing it, in the order in which FormatEntNames lists the same ids.
void CEntRepeatCheacker::CollectHandles(const AcArray<AcDbObjectId>& ids, AcArray<AcDbHandle>& handles) {
  for (const AcDbObjectId& id : ids) handles.append(QzFun::cad::Id2Handle(id));
}

}  // namespace CheckEntAttr
