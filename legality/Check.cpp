/*
 * Looks for faulty columns, walls, beams and axis lines and describes what it finds. Most routines
 * collect entity ids by key, measure them or read the parameters of their components, and pass a
 * text with the ids concerned to Add. The beam reinforcement checks share SortBeams, which divides
 * the beams into lists, and CheckLiangGroupGjEmpty, which uses GetLiangOfZZ to reach the spans of
 * a group. CheckPoleGj works from the floor's component list instead and reports component ids.
 */
#include "legality/Check.h"

#include <cmath>
#include <memory>
#include <set>
#include <string>

#include "platform/text/crt.h"
#include "suite/qzarxcore/CQzAcDbOpenAction.h"
#include "suite/qzarxcore/QzFunEnt.h"
#include "suite/qzaxismodel/CAxisExport.h"
#include "suite/qzbeammodel/CLiangExport.h"
#include "suite/qzentities/Qzentities.h"
#include "suite/qzlogic/BGOpr.h"
#include "suite/qzlogic/CGeLineOpr.h"
#include "suite/qzlogic/CRegistOpSingle.h"
#include "suite/qzprojdb/CAccessProject_ComponentsTable.h"
#include "suite/qzprojdb/CComponentsContainer.h"
#include "suite/qzprojdb/CSLComponentManager.h"
#include "suite/qzrebarproj/GroupFun.h"

namespace {

// A parameter holding "0" counts as not filled in, just like an empty one.
bool IsEmptyParm(const CString& v) { return v.IsEmpty() || v == L"0"; }

void Add(ErrList& found, const CString& text, const AcArray<AcDbObjectId>& ids) {
  SLPubFun::ErrorInfo e;
  e.ErrInfo = text;
  e.ObjIds = ids;
  found.push_back(e);
}

// 1: the parameter is there and empty; 0: there with a value or absent;
// -1: no parameter set.
int ParmEmptyState(int comId, const wchar_t* parm) {
  const auto set = CSLComponentManager::Instance()->GetComParmDataSet(comId);
  if (!set) return -1;
  for (int r = 1; r <= set->GetRowCount(); ++r)
    if (set->GetAsString(L"parmname", r).CompareNoCase(parm) == 0 && IsEmptyParm(set->GetAsString(L"parmvalue", r)))
      return 1;
  return 0;
}

}  // namespace

CCheck* CCheck::Instance() {
  // Made on first use and kept until the process ends; callers must not delete it.
  static CCheck* instance = new CCheck();
  return instance;
}

void CCheck::CheckPoleSection(ErrList& found) {
  AcArray<AcDbObjectId> ids;
  SLPubFun::GetObjsOfKey(1, ids);
  for (const AcDbObjectId& id : ids) {
    CString text;
    AcDbPolyline section;
    double area = 0;
    if (SLPubFun::GetBound(id, section)) section.getArea(area);
    // Written as a negation so that a NaN area is reported as well as 0, the value that stays when
    // no boundary is obtained.
    if (!(std::fabs(area) > 0)) text += L"柱截面存在0长度;";
    double bottom = 0, top = 0;
    BGOpr::GetBottomTop(id, bottom, top);
    if (top - bottom <= 0) text += L"柱顶标高小于等于底标高;";
    if (!text.IsEmpty()) Add(found, text, {id});
  }
}

// Returns 1 with the values of both ends, or 0 with start and end untouched when there is no
// operator, it fails, or it doesn't give exactly two values.
int CCheck::GetWallDiBG(const AcDbObjectId& wall, double& start, double& end) {
  CGjOp* op = CRegistOpSingle::GetMe(0);
  std::vector<double> v;
  if (!op || !op->GetEndDiBG(wall, 0, v) || v.size() != 2) return 0;
  start = v[0];
  end = v[1];
  return 1;
}

int CCheck::GetWallDingBG(const AcDbObjectId& wall, double& start, double& end) {
  CGjOp* op = CRegistOpSingle::GetMe(0);
  std::vector<double> v;
  if (!op || !op->GetEndDingBG(wall, 0, v) || v.size() != 2) return 0;
  start = v[0];
  end = v[1];
  return 1;
}

void CCheck::CheckWallSection(ErrList& found) {
  AcArray<AcDbObjectId> ids;
  SLPubFun::GetObjsOfKey(0, ids);
  for (const AcDbObjectId& id : ids) {
    int comId = -1;
    SLPubFun::GetComIdFromObjId(id, comId);
    if (comId == 101) continue;
    // Starts as "0" so that a width the lookup leaves unset is reported.
    CString text, width = L"0";
    CComponentsContainer::GetComAttribute(comId, CComParmsSet_ParmName::SL_ParmType, CComParmsSet_ParmName::Width,
                                          width);
    if (_wtoi(width.GetString()) <= 0) text = L"墙厚等于0或小于0;";
    double b0 = 0, b1 = 0, t0 = 0, t1 = 0;
    GetWallDiBG(id, b0, b1);
    GetWallDingBG(id, t0, t1);
    // One end below its bottom is enough for the first message, but zero height needs both ends: a
    // wall rising from 0 at one end to 3000 at the other passes.
    if (t0 - b0 < 0 || t1 - b1 < 0)
      text += L"墙顶标高小于底标高;";
    else if (std::fabs(t0 - b0) < 1e-6 && std::fabs(t1 - b1) < 1e-6)
      text += L"墙高为0;";
    if (!text.IsEmpty()) Add(found, text, {id});
  }
}

void CCheck::CheckLiangZZ(ErrList& found) {
  AcArray<AcDbObjectId> ids;
  SLPubFun::GetObjsOfKey(27, ids);
  KckjPubFun::RemoveKcSubEnt(ids);
  for (const AcDbObjectId& id : ids) {
    AcDbObjectId group;
    AcArray<AcDbObjectId> members;
    // One CQzAcLiangZZ among the group's members is enough; an entity without a group has none and
    // is reported.
    bool ok = false;
    if (GroupFun::GetGroup(id, group, members))
      for (const AcDbObjectId& m : members) ok = ok || QzFun::ent::IsKindOf(m, CQzAcLiangZZ::desc());
    if (!ok) Add(found, L"梁未识别", {id});
  }
}

// Takes either a group id or an entity id. For an entity, the groups are found among its
// persistent reactors, and the first whose name contains kQzBeamGroupPrefix supplies the members.
// Returns 1 with the first member that opens as CQzAcLiangZZ, else 0 with zz unchanged.
int CCheck::GetLiangOfZZ(const AcDbObjectId& id, AcDbObjectId& zz) {
  if (!QzFun::ent::IsObjectValid(id)) return 0;
  AcArray<AcDbObjectId> members;
  if (GroupFun::IsGroupId(id)) {
    GroupFun::GetObjsInGroup(id, members);
  } else {
    AcDbObjectIdArray reactors;
    {
      CQzAcDbOpenAction open;
      if (open.OpenEntity(id) != Acad::eOk) return 0;
      reactors = open.GetEntity()->persistentReactorIds();
    }
    for (const AcDbObjectId& r : reactors) {
      CString name;
      if (GroupFun::GetGroupName(r, name) && std::wstring(name.GetString()).find(kQzBeamGroupPrefix) != std::wstring::npos) {
        GroupFun::GetObjsInGroup(r, members);
        break;
      }
    }
  }
  for (const AcDbObjectId& m : members) {
    TQzAcDbOpenAcTion<CQzAcLiangZZ> beam(m, AcDb::kForRead, false, ".\\Check", __LINE__);
    if (beam) {
      zz = m;
      return 1;
    }
  }
  return 0;
}

void CCheck::CheckParmEmpty(AcArray<AcDbObjectId> ids, const wchar_t* parm, const wchar_t* message, ErrList& found) {
  // Only state 1 is reported: a component that lacks the parameter, or has no parameter set,
  // passes.
  for (const AcDbObjectId& id : ids)
    if (ParmEmptyState(CLiangExport::GetComId(id), parm) == 1) Add(found, message, {id});
}

// Reports a group only when two levels are both empty: the parameter of its first beam's
// component, and the values of at least one span. A span counts as empty when all of spanParms
// are, so "", "0", "" fails while one filled value among them saves it. Groups whose CQzAcLiangZZ
// can't be found or opened are passed over.
void CCheck::CheckLiangGroupGjEmpty(AcArray<AcDbObjectId> ids, const wchar_t* parm, const CStringArray& spanParms,
                                    const wchar_t* message, ErrList& found) {
  std::vector<AcArray<AcDbObjectId>> sorted;
  AcArray<AcDbObjectId> groups;
  GroupFun::SortObjects(ids, sorted, groups);
  // sorted and groups run in parallel: groups[g] is the group of the entities in sorted[g].
  for (std::size_t g = 0; g < sorted.size(); ++g) {
    AcArray<AcDbObjectId> beams;
    QzFun::ent::GetObjIdSame(sorted[g], ids, beams);
    if (beams.length() == 0) continue;
    if (ParmEmptyState(CLiangExport::GetComId(beams[0]), parm) != 1) continue;
    AcDbObjectId zzId;
    if (!GetLiangOfZZ(groups[static_cast<int>(g)], zzId)) continue;
    TQzAcDbOpenAcTion<CQzAcLiangZZ> zz(zzId, AcDb::kForRead, false, ".\\Check", __LINE__);
    if (!zz) continue;
    bool failed = false;
    for (int k = 0; k < zz->GetKuaCount() && !failed; ++k) {
      const CQzAcLiangKua* kua = zz->GetKua(k);
      bool allEmpty = true;
      for (int p = 0; p < spanParms.GetSize(); ++p) {
        CString v;
        kua->GetValue(spanParms[p].GetString(), v);
        allEmpty = allEmpty && IsEmptyParm(v);
      }
      failed = allEmpty;
    }
    if (failed) Add(found, message, beams);
  }
}

namespace {

// The lists are kept apart because their checks differ: the first two are examined by group and
// span, the attr lists by component alone, and attrB under other parameter names than attrA.
struct BeamLists {
  AcArray<AcDbObjectId> ordinary, foundation, attrA, attrB;
};

BeamLists SortBeams() {
  BeamLists l;
  AcArray<AcDbObjectId> all;
  SLPubFun::GetObjsOfKey(27, all);
  // Component type 104 sends a beam to foundation; the rest are ordinary.
  for (const AcDbObjectId& id : all)
    (CSLComponentManager::Instance()->GetComType(CLiangExport::GetComId(id)) == 104 ? l.foundation : l.ordinary)
        .append(id);
  SLPubFun::GetObjsOfKey(30, l.attrA);
  SLPubFun::GetObjsOfKey(31, l.attrA);
  SLPubFun::GetObjsOfKey(29, l.attrB);
  return l;
}

CStringArray Names(std::initializer_list<const wchar_t*> names) {
  CStringArray a;
  for (const wchar_t* n : names) a.Add(n);
  return a;
}

}  // namespace

void CCheck::CheckLiangBottomGj(ErrList& found) {
  const BeamLists l = SortBeams();
  CheckLiangGroupGjEmpty(l.ordinary, L"xbtcj", Names({L"xbgj"}), L"集中标注中下部钢筋为空", found);
  // Foundation beams swap the span parameters of ordinary ones: the three sb names are read here
  // and xbgj in CheckLiangTopGj. A change to one check usually needs its mirror in the other.
  CheckLiangGroupGjEmpty(l.foundation, L"xbtcj", Names({L"sbzzzgj", L"sbkzgj", L"sbyzzgj"}),
                         L"基础梁集中标注中下部钢筋为空", found);
  CheckParmEmpty(l.attrA, L"xbtcj", L"梁属性中下部钢筋为空", found);
  CheckParmEmpty(l.attrB, L"xbzj", L"梁属性中下部钢筋为空", found);
}

void CCheck::CheckLiangTopGj(ErrList& found) {
  const BeamLists l = SortBeams();
  CheckLiangGroupGjEmpty(l.ordinary, L"stcj", Names({L"sbzzzgj", L"sbkzgj", L"sbyzzgj"}), L"集中标注中上部钢筋为空",
                         found);
  CheckLiangGroupGjEmpty(l.foundation, L"stcj", Names({L"xbgj"}), L"基础梁集中标注中上部钢筋为空", found);
  CheckParmEmpty(l.attrA, L"stcj", L"梁属性中上部钢筋为空", found);
  CheckParmEmpty(l.attrB, L"sbzj", L"梁属性中上部钢筋为空", found);
}

// Works in two passes: beams matched with an opening are dropped, then the rest are matched with
// walls. A beam is reported only if one of its walls is also hit at the centre point of its line,
// so a beam with no wall there is not.
void CCheck::CheckLianLiangHole(ErrList& found) {
  AcArray<AcDbObjectId> beams, openings, walls;
  SLPubFun::GetObjsOfKey(30, beams);
  SLPubFun::GetObjsOfKey(nullptr, {12, 13, 14, 15, 16}, openings);
  CIdMap map;
  SLPubFun::GetObjIn(beams, openings, map, -5);
  AcArray<AcDbObjectId> left;
  // A missing list and an empty one both mean that no opening was matched.
  for (int i = 0; i < map.GetSize(); ++i)
    if (!map.GetValueAt(i) || map.GetValueAt(i)->length() == 0) left.append(map.GetKeyAt(i));
  if (left.length() == 0) return;
  SLPubFun::GetObjsOfKey(0, walls);
  SLPubFun::GetObjIn(left, walls, map, 5);
  for (int i = 0; i < map.GetSize(); ++i) {
    const AcDbObjectId beam = map.GetKeyAt(i);
    const CGeBorder line = CGeLineOpr::Instance()->CreateBorder(beam);
    if (line.IsNull() || !map.GetValueAt(i)) continue;
    AcArray<AcDbObjectId> hit;
    SLPubFun::GetObjInByPoint(line.GetPointLCent(), 20, *map.GetValueAt(i), hit);
    if (hit.length() > 0) Add(found, L"连梁下部无洞口", {beam});
  }
}

int CCheck::CheckAxisFarFromOrigin(unsigned int limit, SLPubFun::ErrorInfo& out) {
  AcArray<AcDbObjectId> ids;
  CAxisExport::GetAllAxisLine(ids);
  const AcGePoint3d origin(0, 0, 0);
  for (const AcDbObjectId& id : ids) {
    const CGeBorder line = CGeLineOpr::Instance()->CreateBorder(id);
    if (line.IsNull()) continue;
    // Measures the straight distance of either end, not its single coordinates, and the limit
    // itself counts as too far: with limit 5000, an end at 3000,4000 is reported. The first such
    // line ends the search, and out is filled only then.
    if (line.GetPointBegin().distanceTo(origin) >= limit || line.GetPointEnd().distanceTo(origin) >= limit) {
      out.ErrInfo = L"轴网位置超过7位数";
      return 1;
    }
  }
  return 0;
}

void CCheck::CheckPoleGj(ErrList& found, AcArray<int>& comIds) {
  for (int type : {201, 202, 203}) CheckPoleGjOfType(type, found, comIds);
}

void CCheck::CheckPoleGjOfType(int comType, ErrList& found, AcArray<int>& comIds) {
  CUIntArray ids;
  CStringArray names;
  CAccessProject_ComponentsTable table;
  table.GetComsListData(CSLComponentManager::Instance()->GetCurFloorID(), comType, ids, names);
  // The components drawn on this floor: those with an entity here.
  std::set<int> drawn;
  // Components are listed for the floor whether drawn or not; this set keeps those without an
  // entity from being reported.
  AcArray<AcDbObjectId> all;
  SLPubFun::GetAllCustomEnt(nullptr, all);
  for (const AcDbObjectId& id : all) {
    int c = -1;
    if (SLPubFun::GetComIdFromObjId(id, c)) drawn.insert(c);
  }
  for (int i = 0; i < ids.GetSize(); ++i) {
    const int comId = static_cast<int>(ids[i]);
    if (!drawn.count(comId)) continue;
    CString graph = L"0";
    CComponentsContainer::GetComAttribute(comId, CComParmsSet_ParmName::SL_ParmType, CComParmsSet_ParmName::VectorID,
                                          graph);
    const int g = _wtoi(graph.GetString());
    // These graph numbers are checked for both stirrups and bars; with others only bars can be
    // reported missing, and qbzj alone counts as bars. A component with just jj filled thus lacks
    // stirrups under 20101, but lacks bars under 0.
    const bool full = g == 20101 || g == 20201 || g == 20202 || g == 20307;
    auto has = [&](const wchar_t* name) {
      CString v;
      // Unlike IsEmptyParm, this accepts "0" as a value.
      return CComponentsContainer::GetComAttribute(comId, name, v) && !v.IsEmpty();
    };
    const bool stirrups = full && has(L"kj");
    const bool bars = has(L"qbzj") || (full && (has(L"jj") || has(L"bzbj") || has(L"hzbj")));
    CString text;
    if (full) {
      if (!stirrups && !bars)
        text = names[i] + L"没有箍筋,没有纵筋.";
      else if (!bars)
        text = names[i] + L"没有纵筋.";
      else if (!stirrups)
        text = names[i] + L"没有箍筋.";
    } else if (!bars) {
      text = names[i] + L"没有纵筋.";
    }
    if (text.IsEmpty()) continue;
    // The finding carries no entity ids, so comIds gets the component in the same step; findings
    // and ids are added in the same order.
    Add(found, text, {});
    comIds.append(comId);
  }
}
