/*
 * Compares component dimensions with a table of limits and reports those outside them. The
 * constructor loads the limits, defaults first and configured values over them, and the tests read
 * them through LimitOf. CheckProject refreshes the component caches and the floor list, then walks
 * the cache for foundations, walls, columns and beams: the Check methods select components and
 * load their parameters, the Judge methods turn these into messages. Slabs are handled in
 * CheckFloor, because their limit depends on the drawings of the floor and of the one above.
 */
#include "modelcheck/detailing/GJCCError.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "modelcheck/engine/CheckContext.h"
#include "modelcheck/engine/CheckRegistry.h"
#include "modelcheck/engine/CloudCheckConfig.h"
#include "modelcheck/detailing/GJCCErrorTables.h"
#include "modelcheck/engine/CloudEdition.h"
#include "platform/text/crt.h"
#include "platform/win/shell_paths.h"
#include "suite/qzarxcore/QzFunCad.h"
#include "suite/qzlogic/CreateEntityPubFun.h"
#include "suite/qzlogic/SLPubFun.h"
#include "suite/qzprojdb/CComponentsContainer.h"
#include "suite/qzprojdb/CProjectComponentsOpr.h"
#include "suite/qzprojdb/CProjectVar.h"
#include "suite/qzprojdb/CSLComponentManager.h"
#include "suite/qzshared/paths/qzmfc_ini.h"

namespace CheckEntAttr {

namespace {

using modelcheck::FootingTest;

// The thickness parameter of walls and slabs, by the suite's name.
const wchar_t* const kThickness = CComParmsSet_ParmName::Width;

// The suite hands the set back through a pointer; wrapping it at once makes the caller its owner.
// The result is null when no set was delivered, so callers test it before use.
std::unique_ptr<NDataModelDataSet> VectorParms(int comId) {
  NDataModelDataSet* set = nullptr;
  CProjectComponentsOpr::GetVectorParmDataSet(comId, set);
  return std::unique_ptr<NDataModelDataSet>(set);
}

std::unique_ptr<NDataModelDataSet> ComParms(int comId) { return CSLComponentManager::Instance()->GetComParmDataSet(comId); }

// The value text of the last (first) row of that name; empty when none.
CString LastValue(const NDataModelDataSet& set, const wchar_t* name) {
  // A name that is not found leaves the text empty, which _wtoi and _wtof read as 0, so a missing
  // dimension falls below a positive minimum.
  CString value;
  for (int r = 1; r <= set.GetRowCount(); ++r)
    if (set.GetAsString(L"parmname", r) == name) value = set.GetAsString(L"parmvalue", r);
  return value;
}
CString FirstValue(const NDataModelDataSet& set, const wchar_t* name) {
  for (int r = 1; r <= set.GetRowCount(); ++r)
    if (set.GetAsString(L"parmname", r) == name) return set.GetAsString(L"parmvalue", r);
  return CString();
}

CString Fmt(const wchar_t* format, int value) {
  CString text;
  text.Format(format, value);
  return text;
}

}  // namespace

// The table is built once and handed out by const reference. LoadLimits works on a copy, so
// configured values do not alter the defaults.
const std::vector<CGJCCError::Limit>& CGJCCError::DefaultLimits() {
  static const std::vector<Limit> limits{
      {L"JICHU", L"EdgeHeight", 200, 200},     {L"JICHU", L"DjMinHeight", 300, 300},
      {L"JICHU", L"DjMaxHeight", 500, 500},    {L"JICHU", L"CTMinWidth", 500, 500},
      {L"JICHU", L"CTThickness", 300, 300},    {L"JICHU", L"FBThickness", 400, 400},
      {L"QIANG", L"DxsOutWall", 250, 250},     {L"QIANG", L"DxsInWall", 200, 200},
      {L"QIANG", L"WallThickness1", 160, 160}, {L"QIANG", L"WallThickness2", 140, 140},
      {L"ZHU", L"KZJmzSize", 300, 300},        {L"ZHU", L"KZMinSize", 400, 400},
      {L"ZHU", L"KZSideRatio", 3, 3},          {L"LIANG", L"KLJmWidth", 200, 200},
      {L"LIANG", L"KLJmRatio", 4, 4},          {L"LIANG", L"KLJkJmRatio", 6, 6},
      {L"LIANG", L"CLJmWidth", 150, 150},      {L"BAN", L"WmbThickness", 120, 120},
      {L"BAN", L"XBThickness", 60, 60},        {L"BAN", L"NoLBThickness", 150, 150},
  };
  return limits;
}

// The path is set in the initializer list because LoadLimits in the body already reads it.
CGJCCError::CGJCCError() : configPath(cloudcheck::ConfigFilePath()) { LoadLimits(); }

void CGJCCError::LoadLimits() {
  // Starting from the defaults again means a second load does not keep values from an earlier one;
  // without a file the defaults simply stand.
  limits_ = DefaultLimits();
  if (!PathFileExistsW(configPath)) return;
  for (Limit& limit : limits_) {
    // A value of its own per key: a key the file lacks keeps its default.
    CString value;
    if (!QzMfc::Fun::ReadIniFileInfo(limit.section, limit.key, value, configPath)) continue;
    // A blank value is treated like a missing key. Converted, it would become 0, and a minimum of
    // 0 would catch nothing.
    if (value.Trim().IsEmpty()) continue;
    limit.value = _wtoi(value);
  }
}

void CGJCCError::AddFinding(int comId, const CString& message, CheckFindingList& out) const {
  ComIdErrorInfo info;
  // A component missing from the caches is still reported, with kNoFloorId as its floor and 0 as
  // its type.
  info.floorId = g_comFloorCache.ValueOr(comId, kNoFloorId);
  info.comId = comId;
  info.comType = g_comTypeCache.ValueOr(comId, 0);
  info.comName = CSLComponentManager::Instance()->GetComName(comId);
  info.message = message;
  out.Add(info);
}

void CGJCCError::CheckProject(CheckFindingList& out) {
  // The checks below walk the caches, and the footing and wall checks also ask floors_, so both
  // are brought up to date before the first of them.
  RefreshComponentCaches();
  floors_.LoadFromProject();
  CheckFoundations(out);
  CheckWalls(out);
  CheckColumns(out);
  CheckBeams(out);
}

void CGJCCError::CheckFoundations(CheckFindingList& out) {
  CheckFootingHeights503(out);
  CheckFootingHeights501(out);
  CheckPileCapsRafts(out);
}

// The type and vector id select a group, which names the parameters to read and the kind of test.
// At most one message comes back, because the first failure ends the test.
std::vector<CString> CGJCCError::JudgeFooting(int type, int vectorId, const CString& name,
                                              const NDataModelDataSet& parms) const {
  const modelcheck::FootingGroup* group = modelcheck::FindFootingGroup(type, vectorId);
  // A set without rows is left unjudged; the pair test would otherwise read both dimensions as 0
  // and report the footing.
  if (!group || parms.GetRowCount() == 0) return {};
  const int edge = LimitOf(EdgeHeight), lo = LimitOf(DjMinHeight), hi = LimitOf(DjMaxHeight);
  CString message;
  const auto named = [&](const CString& parm) {
    return std::any_of(group->parms.begin(), group->parms.end(), [&](const wchar_t* p) { return parm == p; });
  };
  switch (group->test) {
    // One listed parameter under the edge limit is enough: with the default of 200, a value of 199
    // is reported and 200 passes.
    case FootingTest::Single:
      for (int r = 1; r <= parms.GetRowCount(); ++r)
        if (named(parms.GetAsString(L"parmname", r)) && _wtoi(parms.GetAsString(L"parmvalue", r)) < edge) {
          message.Format(L"%s截面尺寸小于%dmm", name, edge);
          return {message};
        }
      return {};
    // Both ends of the range are allowed: with the defaults, 300 and 500 pass while 299 and 501
    // are reported.
    case FootingTest::Range:
      for (int r = 1; r <= parms.GetRowCount(); ++r) {
        if (!named(parms.GetAsString(L"parmname", r))) continue;
        const int v = _wtoi(parms.GetAsString(L"parmvalue", r));
        if (v < lo || v > hi) {
          message.Format(L"%s截面尺寸不在%d~%d范围内", name, lo, hi);
          return {message};
        }
      }
      return {};
    // The two dimensions are the first two names of the group, so a group with this test must list
    // at least two. If one of them is missing from the set it counts as 0 and fails a positive
    // limit.
    case FootingTest::Pair: {
      const int a = _wtoi(LastValue(parms, group->parms[0]));
      const int b = _wtoi(LastValue(parms, group->parms[1]));
      if (a < edge || b < edge) {
        message.Format(L"%s截面尺寸小于%dmm", name, edge);
        return {message};
      }
      return {};
    }
  }
  return {};
}

void CGJCCError::CheckFootingHeights503(CheckFindingList& out) {
  for (int i = 0; i < g_comTypeCache.GetSize(); ++i) {
    const int id = g_comTypeCache.GetKeyAt(i);
    if (g_comTypeCache.GetValueAt(i) != 503 || !context || !context->IsComInScope(id, 121)) continue;
    const int vectorId = CProjectComponentsOpr::GetVectorID(id);
    // Asking for the group first avoids loading parameters for shapes that have no test.
    if (!modelcheck::FindFootingGroup(503, vectorId)) continue;
    const auto parms = VectorParms(id);
    if (!parms) continue;
    for (const CString& m : JudgeFooting(503, vectorId, CSLComponentManager::Instance()->GetComName(id), *parms))
      if (floors_.IsLowerReportFloor(g_comFloorCache.GetValueAt(i))) AddFinding(id, m, out);
  }
}

// Runs the same steps as for type 503 with the groups of type 501; findings are again limited to
// the floors that IsLowerReportFloor accepts.
void CGJCCError::CheckFootingHeights501(CheckFindingList& out) {
  for (int i = 0; i < g_comTypeCache.GetSize(); ++i) {
    const int id = g_comTypeCache.GetKeyAt(i);
    if (g_comTypeCache.GetValueAt(i) != 501 || !context || !context->IsComInScope(id, 121)) continue;
    const int vectorId = CProjectComponentsOpr::GetVectorID(id);
    if (!modelcheck::FindFootingGroup(501, vectorId)) continue;
    const auto parms = VectorParms(id);
    if (!parms) continue;
    for (const CString& m : JudgeFooting(501, vectorId, CSLComponentManager::Instance()->GetComName(id), *parms))
      if (floors_.IsLowerReportFloor(g_comFloorCache.GetValueAt(i))) AddFinding(id, m, out);
  }
}

int CGJCCError::OutlineWidth(const AcGePoint3dArray& p) {
  const int n = p.length();
  if (n < 2) return 0;
  const auto length = [&](int a, int b) { return std::hypot(p[b].x - p[a].x, p[b].y - p[a].y); };
  double w = std::trunc(length(0, 1));
  for (int k = 1; k < n; ++k) {
    // The modulo closes the outline from the last point to the first. Comparing with the truncated
    // width is enough, since a side that is not below it cannot truncate to less.
    const double d = length(k, (k + 1) % n);
    if (d < w) w = std::trunc(d);
  }
  return static_cast<int>(w);
}

// Thickness and width are tested independently, so a cap can get two messages. A thickness message
// is kept even when the outline cannot be built.
std::vector<CString> CGJCCError::JudgePileCap(int vectorId, int comId, const NDataModelDataSet& parms) const {
  std::vector<CString> messages;
  for (int r = 1; r <= parms.GetRowCount(); ++r)
    if (parms.GetAsString(L"parmname", r) == L"H" && _wtoi(parms.GetAsString(L"parmvalue", r)) < LimitOf(CTThickness)) {
      messages.push_back(Fmt(L"承台的厚度小于%dmm", LimitOf(CTThickness)));
      break;
    }
  const int minWidth = LimitOf(CTMinWidth);
  // These two shapes are measured by their parameter R instead of an outline: R = 240 gives a
  // width of 480, under the default 500.
  if (vectorId == 50402 || vectorId == 50412) {
    if (2 * _wtoi(FirstValue(parms, L"R")) < minWidth) messages.push_back(Fmt(L"承台的最小宽度小于%dmm", minWidth));
    return messages;
  }
  std::vector<AcGePoint3dArray> sections;
  // An outline of fewer than three points encloses no area, so its width is not judged.
  if (CreateEntityPubFun::GetSectionPolyLine(comId, AcGePoint3d(0, 0, 0), AcGeVector3d(0, 0, 1), sections) != 1 ||
      sections.empty() || sections.front().length() < 3)
    return messages;
  if (OutlineWidth(sections.front()) < minWidth) messages.push_back(Fmt(L"承台的最小宽度小于%dmm", minWidth));
  return messages;
}

// The first "hd" row under the limit gives the single message; a set without such a row gives
// none.
std::vector<CString> CGJCCError::JudgeRaft(const NDataModelDataSet& comParms) const {
  for (int r = 1; r <= comParms.GetRowCount(); ++r)
    if (comParms.GetAsString(L"parmname", r) == L"hd" &&
        _wtoi(comParms.GetAsString(L"parmvalue", r)) < LimitOf(FBThickness))
      return {Fmt(L"筏板的厚度小于%dmm", LimitOf(FBThickness))};
  return {};
}

void CGJCCError::CheckPileCapsRafts(CheckFindingList& out) {
  for (int i = 0; i < g_comTypeCache.GetSize(); ++i) {
    const int id = g_comTypeCache.GetKeyAt(i);
    const int type = g_comTypeCache.GetValueAt(i);
    if ((type != 504 && type != 507) || !context || !context->IsComInScope(id, 121)) continue;
    std::vector<CString> messages;
    // Type 504 is judged from its vector parameters and type 507 from its component parameters, so
    // the sets cannot be swapped between the two branches.
    if (type == 504) {
      const auto parms = VectorParms(id);
      if (parms) messages = JudgePileCap(CProjectComponentsOpr::GetVectorID(id), id, *parms);
    } else if (const auto parms = ComParms(id)) {
      messages = JudgeRaft(*parms);
    }
    for (const CString& m : messages) AddFinding(id, m, out);
  }
}

std::vector<CString> CGJCCError::JudgeWall(int type, int showId, const NDataModelDataSet& comParms) const {
  const int grade = _wtoi(LastValue(comParms, L"KZDJ"));
  const int thickness = _wtoi(LastValue(comParms, kThickness));
  // A negative show id selects the limits by wall type and leaves the grade out of account; type
  // 308 has no limit here.
  if (showId < 0) {
    if (type == 302 && thickness < LimitOf(DxsOutWall)) return {Fmt(L"地下室外墙的厚度小于%dmm", LimitOf(DxsOutWall))};
    if (type == 303 && thickness < LimitOf(DxsInWall)) return {Fmt(L"地下室内墙的厚度小于%dmm", LimitOf(DxsInWall))};
    return {};
  }
  // From here on the grade alone picks the limit. With the defaults a wall of 150 fails at grade
  // 2, where 160 is needed, and passes at grade 3, where 140 is enough. Other grades, including a
  // missing one read as 0, are not tested.
  if ((grade == 1 || grade == 2) && thickness < LimitOf(WallThickness1))
    return {Fmt(L"墙的厚度小于%dmm", LimitOf(WallThickness1))};
  if ((grade == 3 || grade == 4) && thickness < LimitOf(WallThickness2))
    return {Fmt(L"墙的厚度小于%dmm", LimitOf(WallThickness2))};
  return {};
}

void CGJCCError::CheckWalls(CheckFindingList& out) {
  for (int i = 0; i < g_comTypeCache.GetSize(); ++i) {
    const int id = g_comTypeCache.GetKeyAt(i);
    const int type = g_comTypeCache.GetValueAt(i);
    if ((type != 302 && type != 303 && type != 308) || !context || !context->IsComInScope(id, 121)) continue;
    const auto parms = ComParms(id);
    if (!parms) continue;
    int showId = 0;
    floors_.Lookup(g_comFloorCache.GetValueAt(i), showId);
    for (const CString& m : JudgeWall(type, showId, *parms)) AddFinding(id, m, out);
  }
}

// Size and side ratio are judged separately, so two messages are possible. Grades outside 1 to 4
// skip the size test but not the ratio. With the defaults, 300 by 1000 passes the size test at
// grade 4, fails it at grade 3, and breaks the ratio at both, since 3.33 exceeds 3.
std::vector<CString> CGJCCError::JudgeColumn(int grade, double b, double h) const {
  std::vector<CString> messages;
  const int size = grade == 4 ? LimitOf(KZJmzSize) : LimitOf(KZMinSize);
  if (grade >= 1 && grade <= 4 && (b < size || h < size)) messages.push_back(Fmt(L"柱的截面尺寸小于%dmm", size));
  // In IEEE arithmetic: a zero side gives an infinite ratio, 0 / 0 exceeds nothing.
  const double ratio = LimitOf(KZSideRatio);
  // Both quotients are tested, so it does not matter which of the sides is the longer one.
  if (b / h > ratio || h / b > ratio) messages.push_back(Fmt(L"柱的截面长边与短边的边长比大于%d", LimitOf(KZSideRatio)));
  return messages;
}

void CGJCCError::CheckColumns(CheckFindingList& out) {
  for (int i = 0; i < g_comTypeCache.GetSize(); ++i) {
    const int id = g_comTypeCache.GetKeyAt(i);
    if (g_comTypeCache.GetValueAt(i) != 201 || !context || !context->IsComInScope(id, 121)) continue;
    const auto vector = VectorParms(id);
    // The row count is checked before row 1 is read. Shapes other than 20101 are left out of the
    // column tests.
    if (!vector || vector->GetRowCount() == 0 || vector->GetAsString(L"vectorid", 1) != L"20101") continue;
    const auto parms = ComParms(id);
    // Without component parameters the grade becomes 0, which leaves only the ratio test.
    const int grade = parms ? _wtoi(FirstValue(*parms, L"KZDJ")) : 0;
    const double b = _wtof(LastValue(*vector, L"B")), h = _wtof(LastValue(*vector, L"H"));
    for (const CString& m : JudgeColumn(grade, b, h)) AddFinding(id, m, out);
  }
}

std::vector<CString> CGJCCError::JudgeBeam(int type, double b, double h) const {
  std::vector<CString> messages;
  if (type == 101) {
    if (b < LimitOf(KLJmWidth)) messages.push_back(Fmt(L"梁的截面宽度小于%dmm", LimitOf(KLJmWidth)));
    // The quotient is taken in floating point, so fractions count: with the default of 4, 200 by
    // 800 passes and 200 by 900 gives 4.5 and is reported. The width is tested separately, so a
    // beam of type 101 can get both messages.
    if (h / b > LimitOf(KLJmRatio)) messages.push_back(Fmt(L"梁的截面高宽比大于%d", LimitOf(KLJmRatio)));
  } else if (type == 102 && b < LimitOf(CLJmWidth)) {
    messages.push_back(Fmt(L"次梁的截面宽度小于%dmm", LimitOf(CLJmWidth)));
  }
  return messages;
}

void CGJCCError::CheckBeams(CheckFindingList& out) {
  const bool rebar = IsCloudRebarEdition();
  for (int i = 0; i < g_comTypeCache.GetSize(); ++i) {
    const int id = g_comTypeCache.GetKeyAt(i);
    const int type = g_comTypeCache.GetValueAt(i);
    if ((type != 101 && type != 102) || !context || !context->IsComInScope(id, 121)) continue;
    // The edition decides which vector id is asked for; the two accepted ids and the parameter set
    // read afterwards are the same in both cases.
    const int vectorId = rebar ? CProjectComponentsOpr::GetVectorID_Gj(id) : CProjectComponentsOpr::GetVectorID(id);
    if (vectorId != 10101 && vectorId != 10201) continue;
    const auto vector = VectorParms(id);
    if (!vector) continue;
    const double b = _wtof(LastValue(*vector, L"B")), h = _wtof(LastValue(*vector, L"H"));
    for (const CString& m : JudgeBeam(type, b, h)) AddFinding(id, m, out);
  }
}

void CGJCCError::CheckFloor(int floorId, AcDbDatabase* floorDb, CheckFindingList& out) {
  // The floor check can run without the project check before it, so it fills the caches itself;
  // when they already hold components they are not rebuilt for another floor.
  if (g_comTypeCache.GetSize() == 0) RefreshComponentCaches();
  CheckSlabs(floorId, floorDb, out);
}

void CGJCCError::CheckSlabs(int floorId, AcDbDatabase* floorDb, CheckFindingList& out) {
  AcArray<AcDbObjectId> slabs;
  SLPubFun::GetObjsOfComtype(floorDb, {401}, slabs);
  FilterIds(121, slabs);
  // Leaving here spares opening the drawing of the next floor when there is nothing to judge.
  if (slabs.isEmpty()) return;
  // Slabs count as roof slabs until one is found above them, so on a floor without a next floor
  // they all keep the roof limit.
  std::vector<bool> roof(static_cast<std::size_t>(slabs.length()), true);
  CCheckRegistry* registry = CCheckRegistry::Instance();
  int next = 0;
  if (registry->GetNextFloorId(floorId, next)) {
    const std::vector<int> copied = registry->CopiedFloors();
    const bool hasDrawing = std::find(copied.begin(), copied.end(), next) != copied.end();
    AcDbDatabase* upperDb = hasDrawing ? registry->OpenFloorDatabase(next) : nullptr;
    // A next floor whose drawing is there but cannot be read tells nothing
    // of what covers this floor; a next floor without drawing covers nothing.
    if (hasDrawing && upperDb == nullptr) return;
    if (upperDb) {
      AcArray<AcDbObjectId> upper;
      SLPubFun::GetObjsOfComtype(upperDb, {401}, upper);
      CIdMap pairs;
      SLPubFun::GetObjIn(slabs, upper, pairs, 0.0);
      // The position in pairs is used as the position in slabs, which relies on GetObjIn keeping
      // one entry per slab in the order given.
      for (int i = 0; i < pairs.GetSize(); ++i)
        if (pairs.GetValueAt(i) && !pairs.GetValueAt(i)->isEmpty()) roof[static_cast<std::size_t>(i)] = false;
    }
  }
  // Two passes over the same slabs put the findings on roof slabs ahead of those on covered ones.
  for (const bool roofPass : {true, false})
    for (int i = 0; i < slabs.length(); ++i) {
      if (roof[static_cast<std::size_t>(i)] != roofPass) continue;
      int comId = -1;
      if (!SLPubFun::GetComIdFromObjId(slabs[i], comId)) continue;
      const AcDbHandle handle = QzFun::cad::Id2Handle(slabs[i]);
      // The handle is passed along with the component id, so the scope is asked about this
      // particular slab and not just its component.
      if (!context || !context->IsComInScope(comId, 121, handle)) continue;
      const auto parms = ComParms(comId);
      if (!parms) continue;
      // With the defaults a slab of 100 is reported as a roof slab, where 120 is needed, but
      // passes when covered, where 60 is enough.
      const int limit = roofPass ? LimitOf(WmbThickness) : LimitOf(XBThickness);
      for (int r = 1; r <= parms->GetRowCount(); ++r) {
        if (parms->GetAsString(L"parmname", r) != kThickness || _wtoi(parms->GetAsString(L"parmvalue", r)) >= limit)
          continue;
        ComIdErrorInfo info;
        info.floorId = floorId;
        info.comId = comId;
        info.comType = CSLComponentManager::Instance()->GetComType(comId);
        info.comName = CSLComponentManager::Instance()->GetComName(comId);
        info.handle = handle;
        info.message.Format(L"%s的厚度小于%dmm", info.comName, limit);
        out.Add(info);
        // One finding per slab entity is enough, so further thickness rows are not read. Several
        // slabs of one component can still be reported, told apart by their handles.
        break;
      }
    }
}

// The configuration file is read while the object is constructed, so a later change to it has no
// effect until LoadLimits runs again.
CCheckAttr* MakeCGJCCError() { return new CGJCCError; }

}  // namespace CheckEntAttr
