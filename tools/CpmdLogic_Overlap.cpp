// The copy to other floors: existing components that the copies overlap.
//
// Pairs of an added and an existing entity of the same class are tested
// (rebar entities never). The candidates come from the spatial index
// (SLPubFun::GetObjIn with the rules' widest reach, 10 mm), so the cost
// grows with the entities, not with their pairs; the all-pairs walk is kept
// as the reference. Both test the candidates of an added entity in the order
// of the existing list, the wall pieces cut off during the walk at its end.
//
// The rules (IsConflict), A the added and B the existing outline:
//   - elevation ranges apart (each record taken low to high): no overlap;
//   - point components: of the same name, their insertion points within
//     10 of each other (A same as B within 10 when both lie at the origin);
//     of different names, A same as B within 10;
//   - walls of the same bottom and top, parallel: B less A (tolerance 1).
//     Nothing left: B is covered. Pieces left that are bands of B's
//     thickness along B: B is cut back to the first, each further one
//     becomes a copy of B; anything else (a wall wider than A, a crossing)
//     is no overlap;
//   - any other class: A same as B within 10.
// An overlap is only acted on when the user agreed (asked once per command);
// until then nothing of the floor is changed, walls included.
#include <algorithm>
#include <cmath>
#include <memory>

#include "suite/qzarxcore/CQzAcDbOpenAction.h"
#include "suite/qzarxcore/QzFunEnt.h"
#include "suite/qzcadcore/CGeArea.h"
#include "suite/qzentities/CQzAcDotEnt.h"
#include "suite/qzentities/CQzAcEntity.h"
#include "suite/qzentities/CQzAcSteelBarEnt.h"
#include "suite/qzentities/CQzAcWall.h"
#include "suite/qzlogic/CCmdLogic.h"
#include "suite/qzlogic/CFastBGCache.h"
#include "suite/qzlogic/CGeLineOpr.h"
#include "suite/qzlogic/SLPubFun.h"
#include "suite/qzquantui/floorpicker/SL_UIFunction_ChooseFloor.h"
#include "suite/qzrebarproj/GroupFun.h"
#include "tools/CpmdLogic.h"

namespace {

constexpr double kSameTol = 10.0;
constexpr double kNearOrigin = 10.0;
constexpr double kSubtractTol = 1.0;
constexpr double kElevationTol = 1e-6;

bool SameValue(double a, double b) { return std::fabs(a - b) <= kElevationTol; }

// What the walk needs of an entity, read once.
struct EntityInfo {
  const AcRxClass* cls = nullptr;
  bool skip = true;  // no entity, or a rebar entity
  bool areaMade = false;
  CGeArea area;
};

void ReadInfo(const AcDbObjectId& id, EntityInfo& info) {
  CQzAcDbOpenAction open;
  if (open.OpenEntity(id) != Acad::eOk) return;
  const AcDbEntity* entity = open.GetEntity();
  info.cls = entity->isA();
  info.skip = CQzAcSteelBarEnt::cast(entity) != nullptr;
}

CGeArea& AreaOf(const AcDbObjectId& id, EntityInfo& info) {
  if (!info.areaMade) {
    info.area.RemoveAll();
    TQzAcDbOpenAcTion<CQzAcEntity> component(id);
    AcDbPolyline outline;
    if (component && component->GetBound(outline)) info.area.ResignFrom(outline);
    info.areaMade = true;
  }
  return info.area;
}

struct WallLine {
  AcGePoint3d start, end;
  double thickness = 0;
};

bool WallLineOf(const AcDbObjectId& id, WallLine& line) {
  TQzAcDbOpenAcTion<CQzAcWall> wall(id);
  if (!wall) return false;
  line.start = wall->GetStartPt();
  line.end = wall->GetEndPt();
  line.thickness = wall->GetQH();
  return line.start.distanceTo(line.end) > 1e-9;
}

AcGeVector3d PlanDir(const WallLine& w) {
  return AcGeVector3d(w.end.x - w.start.x, w.end.y - w.start.y, 0).normal();
}

// A piece left of wall b is a band of b's thickness along b: four corners,
// two long sides parallel to b that lie thickness apart.
bool IsBandOf(const AcDbPolyline& piece, const WallLine& b) {
  if (piece.numVerts() != 4) return false;
  AcGePoint3d p[4];
  for (unsigned i = 0; i < 4; ++i) piece.getPointAt(i, p[i]);
  const AcGeVector3d dir = PlanDir(b);
  for (int first = 0; first < 2; ++first) {
    const AcGeVector3d s1 = p[first + 1] - p[first];
    const AcGeVector3d s2 = p[(first + 3) % 4] - p[first + 2];
    const AcGeVector3d across = p[(first + 3) % 4] - p[first];
    const bool along = std::fabs(s1.normal().crossProduct(dir).z) < 1e-6 &&
                       std::fabs(s2.normal().crossProduct(dir).z) < 1e-6;
    if (!along || s1.length() < kSubtractTol) continue;
    const double width = std::fabs(across.crossProduct(dir).z);
    if (std::fabs(width - b.thickness) <= kSubtractTol) return true;
  }
  return false;
}

double Area(const AcDbPolyline& piece) {
  CGeArea area;
  area.ResignFrom(piece);
  return area.GetArea();
}

}  // namespace

bool CCpmdLogic::RangesApart(double a1, double a2, double e1, double e2) {
  if (a1 > a2) std::swap(a1, a2);
  if (e1 > e2) std::swap(e1, e2);
  return std::fabs(a1 - e1) + std::fabs(a2 - e2) > std::fabs(a2 - a1) + std::fabs(e2 - e1) + kElevationTol;
}

bool CCpmdLogic::ConfirmOverlap() {
  if (AskOverlap) {
    OverlapAnswer = SL_UIFunction::CreatDialog();
    AskOverlap = 0;
  }
  return OverlapAnswer != 0;
}

int CCpmdLogic::IsConflict(CFastBGCache* cache, CGeArea* addedArea, CGeArea* existingArea, AcDbObjectId added,
                           AcDbObjectId existing, AcDbObjectIdArray& extra) {
  if (!cache || !addedArea || !existingArea || !addedArea->HasBorders()) return 0;
  const CFastBGCache::BG* a = cache->GetBG(added);
  const CFastBGCache::BG* e = cache->GetBG(existing);
  if (!a || !e) return 0;
  if (RangesApart(a->first, a->second, e->first, e->second)) return 0;

  if (QzFun::ent::IsKindOf(added, CQzAcDotEnt::desc()) && QzFun::ent::IsKindOf(existing, CQzAcDotEnt::desc())) {
    AcGePoint3d pa, pe;
    CString na, ne;
    {
      TQzAcDbOpenAcTion<CQzAcDotEnt> da(added), de(existing);
      if (!da || !de) return 0;
      pa = da->GetInsertPt();
      pe = de->GetInsertPt();
      na = da->GetName();
      ne = de->GetName();
    }
    bool overlap = false;
    if (na == ne) {
      const AcGePoint3d origin(0, 0, 0);
      const bool atOrigin = AcGePoint3d(pa.x, pa.y, 0).distanceTo(origin) <= kNearOrigin &&
                            AcGePoint3d(pe.x, pe.y, 0).distanceTo(origin) <= kNearOrigin;
      overlap = atOrigin ? addedArea->IsSame(*existingArea, kSameTol)
                         : AcGePoint3d(pa.x, pa.y, 0).distanceTo(AcGePoint3d(pe.x, pe.y, 0)) <= kSameTol;
    } else {
      overlap = addedArea->IsSame(*existingArea, kSameTol);
    }
    return overlap && ConfirmOverlap() ? 1 : 0;
  }

  WallLine wa, we;
  if (WallLineOf(added, wa) && WallLineOf(existing, we)) {
    double a1 = a->first, a2 = a->second, e1 = e->first, e2 = e->second;
    if (a1 > a2) std::swap(a1, a2);
    if (e1 > e2) std::swap(e1, e2);
    if (!SameValue(a1, e1) || !SameValue(a2, e2)) return 0;
    if (std::fabs(PlanDir(wa).crossProduct(PlanDir(we)).z) > 1e-6) return 0;  // a crossing, not a cover
    CArray<CGeBorder> outlineA, outlineB;
    CGeLineOpr* lines = CGeLineOpr::Instance();
    if (!lines->CreateBorder(added, outlineA) || !lines->CreateBorder(existing, outlineB)) return 0;
    std::vector<std::unique_ptr<AcDbPolyline>> pieces;
    if (!CGeLineOpr::Subtract(outlineB, outlineA, kSubtractTol, pieces)) return 0;
    if (pieces.empty()) return ConfirmOverlap() ? 1 : 0;
    double left = 0;
    for (const auto& piece : pieces) {
      if (!IsBandOf(*piece, we)) return 0;
      left += Area(*piece);
    }
    // Walls that only touch leave the existing one whole.
    if (existingArea->GetArea() - left <= kSubtractTol * we.thickness) return 0;
    if (!ConfirmOverlap()) return 0;
    CCmdLogic* cmd = CCmdLogic::Instance();
    if (!cmd->SetWallOrTj(existing, *pieces[0])) return 0;
    for (std::size_t i = 1; i < pieces.size(); ++i) {
      AcDbObjectId piece;
      if (cmd->CloneWallOrTj(existing, *pieces[i], piece)) extra.append(piece);
    }
    existingArea->RemoveAll();  // the wall's outline changed
    return 0;
  }

  return addedArea->IsSame(*existingArea, kSameTol) && ConfirmOverlap() ? 1 : 0;
}

int CCpmdLogic::RemoveOverlaps(AcDbObjectIdArray& existing, AcDbObjectIdArray& added, int floorId) {
  CFastBGCache cache(floorId);
  cache.CalBG(existing);
  cache.CalBG(added);

  // The existing list with the pieces cut off during the walk at its end.
  std::vector<AcDbObjectId> list(existing.begin(), existing.end());
  std::unordered_map<AcDbObjectId, std::size_t> position;
  std::unordered_map<AcDbObjectId, EntityInfo> info;
  std::unordered_map<AcDbObjectId, std::vector<AcDbObjectId>> piecesOf;  // pieces cut off a wall
  std::unordered_map<AcDbObjectId, bool> gone;
  for (std::size_t i = 0; i < list.size(); ++i) position.emplace(list[i], i);
  auto infoOf = [&](const AcDbObjectId& id) -> EntityInfo& {
    auto it = info.find(id);
    if (it == info.end()) {
      it = info.emplace(id, EntityInfo()).first;
      ReadInfo(id, it->second);
    }
    return it->second;
  };

  CIdMap partners;
  if (search_ == OverlapSearch::kIndexed) SLPubFun::GetObjIn(added, existing, partners, kSameTol);

  AcDbObjectIdArray marked;
  for (int ai = 0; ai < added.length(); ++ai) {
    const AcDbObjectId a = added[ai];
    EntityInfo& ia = infoOf(a);
    if (ia.skip) continue;
    CGeArea areaA = AreaOf(a, ia);

    std::vector<AcDbObjectId> candidates;
    if (search_ == OverlapSearch::kIndexed) {
      IdArrayPtr found;
      if (partners.Lookup(a, found) && found) candidates.assign(found->begin(), found->end());
      // Pieces cut off a candidate lie inside its old outline: they are candidates too.
      for (std::size_t k = 0; k < candidates.size(); ++k) {
        const auto p = piecesOf.find(candidates[k]);
        if (p != piecesOf.end()) candidates.insert(candidates.end(), p->second.begin(), p->second.end());
      }
      std::sort(candidates.begin(), candidates.end(),
                [&](const AcDbObjectId& x, const AcDbObjectId& y) { return position[x] < position[y]; });
      candidates.erase(std::unique(candidates.begin(), candidates.end()), candidates.end());
    }

    const bool allPairs = search_ == OverlapSearch::kAllPairs;
    for (std::size_t k = 0; allPairs ? k < list.size() : k < candidates.size(); ++k) {
      const AcDbObjectId e = allPairs ? list[k] : candidates[k];
      if (e == a || gone[e]) continue;
      EntityInfo& ie = infoOf(e);
      if (ie.skip || ie.cls != ia.cls) continue;
      AcDbObjectIdArray extra;
      const int conflict = IsConflict(&cache, &areaA, &AreaOf(e, ie), a, e, extra);
      if (!ie.area.HasBorders()) ie.areaMade = false;  // reshaped: read the outline again
      if (!extra.isEmpty()) {
        cache.CalBG(extra);
        for (const AcDbObjectId& piece : extra) {
          position.emplace(piece, list.size());
          list.push_back(piece);
          piecesOf[e].push_back(piece);
          if (!allPairs) candidates.push_back(piece);
        }
      }
      if (!conflict) continue;
      gone[e] = true;
      marked.append(e);
      AcDbObjectId group;
      AcArray<AcDbObjectId> members;
      if (GroupFun::GetGroup(e, group, members)) {
        for (const AcDbObjectId& m : members)
          if (!gone[m]) {
            gone[m] = true;
            marked.append(m);
          }
        QzFun::ent::Erase(group, true);
      }
    }
  }

  QzFun::ent::Erase(marked, true);
  existing.removeAll();
  for (const AcDbObjectId& id : list)
    if (!gone[id]) existing.append(id);
  return marked.length();
}
