/*
 * Looks for components that lack reinforcement, either as bars drawn at them or as filled-in
 * attributes. CheckFloor stores the floor id and database in members that the sub-checks read, so
 * it has to come before any of them; until then the database is null. The components under test
 * are narrowed with FilterIds, while the bars, supports and slabs above they are compared with are
 * not, so a narrowed run still sees every partner. Spatial queries are made for whole lists at
 * once, and attribute texts go through a cache that lives for one sub-check.
 */
#include "modelcheck/rules/SteelLess.h"

#include <memory>
#include <unordered_map>
#include <unordered_set>

#include "modelcheck/rules/EntityFinding.h"
#include "modelcheck/rules/IdListDifference.h"
#include "suite/qzcadcore/QzcommonGeom.h"
#include "suite/qzentities/Qzentities.h"
#include "suite/qzlogic/CGeLineOpr.h"
#include "suite/qzlogic/SLPubFun.h"
#include "suite/qzprojdb/CComponentsContainer.h"

namespace CheckEntAttr {

namespace {

constexpr int kType = 116;
constexpr double kTieBarReach = 20.0;
constexpr double kPerpendicular = 0.087;

// Attribute texts read once per component.
class AttributeCache {
 public:
  // Empty results are cached as well, so a component lacking the attribute is not read again for
  // its other entities.
  bool IsSet(int comId, const wchar_t* name) {
    const auto key = std::make_pair(comId, std::wstring(name));
    const auto it = cache_.find(key);
    if (it != cache_.end()) return it->second;
    CString value;
    CComponentsContainer::GetComAttribute(comId, name, value);
    const bool set = !value.IsEmpty();
    cache_.emplace(key, set);
    return set;
  }

 private:
  struct Hash {
    std::size_t operator()(const std::pair<int, std::wstring>& k) const {
      // The standard library has no hash for std::pair, so the map needs this one; it must cover
      // the same two fields that equality compares.
      return std::hash<int>()(k.first) * 31u ^ std::hash<std::wstring>()(k.second);
    }
  };
  std::unordered_map<std::pair<int, std::wstring>, bool, Hash> cache_;
};

int ComIdOf(const AcDbObjectId& id) {
  int comId = -1;
  SLPubFun::GetComIdFromObjId(id, comId);
  return comId;
}

int ComTypeOf(const AcDbObjectId& id) {
  int type = 0;
  SLPubFun::GetComTypeFromObjId(id, type);
  return type;
}

}  // namespace

CCheckAttr* MakeSteelLess() { return new CSteelLess; }

bool CSteelLess::InScope(const AcDbObjectId& id) const {
  AcArray<AcDbObjectId> one;
  one.append(id);
  // The list filter is reused on a list of one, so a single entity is judged by the same scope as
  // whole lists: it is in scope if it survives.
  FilterIds(kType, one);
  return one.length() == 1;
}

void CSteelLess::CheckFloor(int floorId, AcDbDatabase* floorDb, CheckFindingList& out) {
  floorId_ = floorId;
  db_ = floorDb;
  CheckMasonryReinforcement(out);
  CheckSupportBars(0, out);
  CheckSupportBars(1, out);
  CheckSlabHoleBars(out);
  CheckCouplingBeamDiagonalBars(out);
  CheckAdditionalStirrups(out);
  CheckTopSlabTemperatureBars(out);
}

void CSteelLess::CheckMasonryReinforcement(CheckFindingList& out) {
  AcArray<AcDbObjectId> bars, walls, supports;
  SLPubFun::GetObjsOfComtype(db_, 312, bars);
  SLPubFun::GetObjsOfComtype(db_, {305, 304}, walls);
  FilterIds(kType, walls);
  if (walls.length() == 0) return;
  SLPubFun::GetObjsOfComtype(db_, {201, 203, 202}, supports);
  SLPubFun::GetObjsOfComtype(db_, {303, 302, 308}, supports);
  // The supports' outlines, each read once and owned here.
  std::unordered_map<AcDbObjectId, std::unique_ptr<AcDbPolyline>> outlines;
  for (const AcDbObjectId& s : supports) {
    auto outline = std::make_unique<AcDbPolyline>();
    SLPubFun::GetBound(s, *outline);
    outlines.emplace(s, std::move(outline));
  }
  CIdMap map;
  SLPubFun::GetObjIn(walls, supports, map, 0.0);
  AttributeCache attributes;
  // Every wall's crossing points, asked for the tie bars near them at once.
  std::vector<AcGePoint3d> points;
  // Each wall owns a half-open range of indices into points. Walls with 2, 0 and 3 crossings get
  // (0,2), (2,2) and (2,5).
  std::vector<std::pair<int, int>> spans(static_cast<std::size_t>(map.GetSize()), {0, 0});
  for (int i = 0; i < map.GetSize(); ++i) {
    const AcDbObjectId wall = map.GetKeyAt(i);
    spans[static_cast<std::size_t>(i)].first = static_cast<int>(points.size());
    // A wall with the attribute set, or without a list of supports, gets an empty range. The last
    // loop then finds nothing missing, so the wall is not reported.
    if (attributes.IsSet(ComIdOf(wall), L"GTLJJ") || !map.GetValueAt(i)) {
      spans[static_cast<std::size_t>(i)].second = static_cast<int>(points.size());
      continue;
    }
    const CGeBorder centre = CGeLineOpr::Instance()->CreateBorder(wall);
    for (const AcDbObjectId& support : *map.GetValueAt(i)) {
      int count = 0;
      std::vector<AcGePoint3d> met;
      // The lookup with at relies on the query returning only ids taken from supports, each of
      // which was given an outline above; any other id would throw.
      centre.IntersectWith(*outlines.at(support), count, met, 1.0);
      points.insert(points.end(), met.begin(), met.end());
    }
    spans[static_cast<std::size_t>(i)].second = static_cast<int>(points.size());
  }
  CPointHitMap near;
  SLPubFun::GetObjInByPoint(points, kTieBarReach, bars, near, 1.0);
  // The keys of near are point indices, not positions, so this turns a point index into its
  // position in near.
  std::unordered_map<int, int> byPoint;
  for (int k = 0; k < near.GetSize(); ++k) byPoint.emplace(near.GetKeyAt(k), k);
  for (int i = 0; i < map.GetSize(); ++i) {
    bool missing = false;
    // The scan ends at the first crossing without a bar: one such crossing is enough, and the wall
    // gets one finding however many there are.
    for (int p = spans[static_cast<std::size_t>(i)].first; p < spans[static_cast<std::size_t>(i)].second && !missing;
         ++p) {
      const auto it = byPoint.find(p);
      // A point the query does not answer has no bar.
      missing = it == byPoint.end() || !near.GetValueAt(it->second) || near.GetValueAt(it->second)->length() == 0;
    }
    if (missing) out.Add(EntityFinding(floorId_, map.GetKeyAt(i), kType, L"没有设置砌体加筋"));
  }
}

void CSteelLess::CheckSupportBars(int raft, CheckFindingList& out) {
  AcArray<AcDbObjectId> bars, hosts;
  SLPubFun::GetObjsOfKey(db_, raft ? CQzAcChengJin_FB::desc() : CQzAcChengJin::desc(), bars);
  SLPubFun::GetObjsOfKey(db_, raft ? CQzAcMtjc::desc() : CQzAcBan::desc(), hosts);
  FilterIds(kType, hosts);
  if (hosts.length() == 0) return;
  CIdMap map;
  SLPubFun::GetObjIn(hosts, bars, map, -5.0);
  // Walking the hosts through this index, rather than walking the map, means a host the query
  // leaves out still counts as having no bars.
  std::unordered_map<AcDbObjectId, int> index;
  for (int i = 0; i < map.GetSize(); ++i) index.emplace(map.GetKeyAt(i), i);
  for (const AcDbObjectId& host : hosts) {
    const auto it = index.find(host);
    const bool none = it == index.end() || !map.GetValueAt(it->second) || map.GetValueAt(it->second)->length() == 0;
    if (none) out.Add(EntityFinding(floorId_, host, kType, L"没有设置撑筋"));
  }
}

void CSteelLess::CheckSlabHoleBars(CheckFindingList& out) {
  CheckAttributeSet({407}, L"bdjqj", L"没有设置板洞加强筋", out);
}

// The attribute belongs to the component, but the finding belongs to the entity: three entities of
// one component without it give three findings from one read.
void CSteelLess::CheckAttributeSet(std::initializer_list<int> types, const wchar_t* name, const wchar_t* message,
                                   CheckFindingList& out) {
  AcArray<AcDbObjectId> ids;
  SLPubFun::GetObjsOfComtype(db_, std::vector<int>(types), ids);
  FilterIds(kType, ids);
  AttributeCache attributes;
  for (const AcDbObjectId& id : ids)
    if (!attributes.IsSet(ComIdOf(id), name)) out.Add(EntityFinding(floorId_, id, kType, message));
}

void CSteelLess::CheckCouplingBeamDiagonalBars(CheckFindingList& out) {
  AcArray<AcDbObjectId> beams;
  SLPubFun::GetObjsOfComtype(db_, 111, beams);
  FilterIds(kType, beams);
  AttributeCache attributes;
  // The verdict is kept per component, so beams sharing one are judged once, yet each failing beam
  // is still reported by its own entity.
  std::unordered_map<int, bool> verdicts;
  for (const AcDbObjectId& beam : beams) {
    const int comId = ComIdOf(beam);
    auto it = verdicts.find(comId);
    if (it == verdicts.end()) {
      CString kind;
      CComponentsContainer::GetComAttribute(comId, L"componenttype", kind);
      // Components of another kind pass at once, before any of the bar attributes is read.
      bool passes = kind != L"161";
      if (!passes) {
        const bool diagonal = attributes.IsSet(comId, L"djxj") && attributes.IsSet(comId, L"zxj");
        const bool brace = attributes.IsSet(comId, L"Bac") && attributes.IsSet(comId, L"Hac") &&
                           attributes.IsSet(comId, L"aczj") && attributes.IsSet(comId, L"acgj");
        // One complete set is enough, but a partial one counts for nothing: djxj without zxj fails
        // unless all four of the other attributes are set.
        passes = diagonal || brace;
      }
      it = verdicts.emplace(comId, passes).first;
    }
    if (!it->second) out.Add(EntityFinding(floorId_, beam, kType, L"没有设置对角斜筋或暗撑,至少二选一"));
  }
}

void CSteelLess::CheckTopSlabTemperatureBars(CheckFindingList& out) {
  AcArray<AcDbObjectId> slabs, bars;
  SLPubFun::GetObjsOfComtype(db_, 401, slabs);
  FilterIds(kType, slabs);
  if (slabs.length() == 0) return;
  SLPubFun::GetObjsOfComtype(db_, {1102, 1104, 1106}, bars);
  // Works on a copy, because the full slab list is still needed as the query's keys when the floor
  // above is examined.
  AcArray<AcDbObjectId> top(slabs);
  FloorAccess& floors = floors_ ? *floors_ : EngineFloorAccess();
  int next = 0;
  // The drawing is opened only when a next floor exists. On the last floor nextDb stays null,
  // nothing is removed, and every slab in scope is treated as a top slab.
  AcDbDatabase* nextDb = floors.GetNextFloorId(floorId_, next) ? floors.OpenFloorDatabase(next) : nullptr;
  if (nextDb != nullptr) {
    AcArray<AcDbObjectId> above;
    SLPubFun::GetObjsOfComtype(nextDb, 401, above);
    CIdMap covered;
    SLPubFun::GetObjIn(slabs, above, covered, 0.0);
    std::unordered_set<AcDbObjectId> under;
    // Only a non-empty list marks a slab as covered; a key with a null or empty list stays among
    // the top slabs.
    for (int i = 0; i < covered.GetSize(); ++i)
      if (covered.GetValueAt(i) && covered.GetValueAt(i)->length() > 0) under.insert(covered.GetKeyAt(i));
    RemoveIdsFrom(top, under);
  }
  CIdMap map;
  SLPubFun::GetObjIn(top, bars, map, 0.0);
  for (int i = 0; i < map.GetSize(); ++i) {
    bool twoWay = false, temperature = false;
    AcGeVector3d firstOneWay;
    bool haveFirst = false;
    if (map.GetValueAt(i))
      for (const AcDbObjectId& bar : *map.GetValueAt(i)) {
        const int type = ComTypeOf(bar);
        if (type == 1104) twoWay = true;
        if (type == 1106) temperature = true;
        // A bar of type 1104 or 1106 settles the slab by itself; only 1102 bars need their
        // directions compared.
        if (type != 1102) continue;
        const AcGeVector3d dir = CGeLineOpr::Instance()->CreateBorder(bar).GetVectorLCent();
        if (!haveFirst) {
          firstOneWay = dir;
          haveFirst = true;
        } else if (qzcommon::IsPerpendicular(dir, firstOneWay, kPerpendicular)) {
          twoWay = true;
        }
      }
    // A slab whose list is null or empty leaves both flags false and is reported too.
    if (!twoWay && !temperature) out.Add(EntityFinding(floorId_, map.GetKeyAt(i), kType, L"顶层板未设置温度筋"));
  }
}

}  // namespace CheckEntAttr
