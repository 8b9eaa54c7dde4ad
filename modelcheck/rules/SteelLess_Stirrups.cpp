// Sub-check 6 of rule 116: additional stirrups where a frame beam carries a
// secondary beam.
#include <unordered_map>

#include "modelcheck/rules/EntityFinding.h"
#include "modelcheck/rules/IdListDifference.h"
#include "modelcheck/rules/SteelLess.h"
#include "suite/qzarxcore/CQzAcDbOpenAction.h"
#include "suite/qzarxcore/QzFunCad.h"
#include "suite/qzbargraphics/CGraphGJOpExport.h"
#include "suite/qzbeammodel/CLiangExport.h"
#include "suite/qzentities/Qzentities.h"
#include "suite/qzlogic/CGeLineOpr.h"
#include "suite/qzlogic/ComAct.h"
#include "suite/qzlogic/SLPubFun.h"
#include "suite/qzprojdb/CSLComponentManager.h"

namespace CheckEntAttr {

namespace {

// The rule number that every finding reported below carries.
constexpr int kType = 116;
// Search distance around a crossing point for columns and hangers, in drawing units.
constexpr double kNearCrossing = 50.0;

// Extends a line at the given end (1 begin, 2 end) by length.
void ExtendAt(CGeBorder& line, int end, double length) {
  AcGePoint3d point;
  // Ends count from 1 here but from 0 in Extend, so end 2 is passed as 1 and end 1 as 0. A
  // negative length shortens the line, and the point handed back is not used.
  line.Extend(length, end == 2 ? 1 : 0, point);
}

}  // namespace

void CSteelLess::CollectBeamCrossings(const AcArray<AcDbObjectId>& pieces, const AcArray<AcDbObjectId>& secondary,
                                      std::vector<InsectInfo>& crossings) {
  crossings.clear();
  AcArray<AcDbObjectId> candidates(pieces);
  // Works on a copy, so the caller's list stays whole. Secondary beams are taken out so that none
  // is paired as a main beam, least of all with itself.
  RemoveIdsFrom(candidates, secondary);
  if (candidates.length() == 0 || secondary.length() == 0) return;
  CIdMap map;
  SLPubFun::GetObjIn(candidates, secondary, map, 0.0);
  CGeLineOpr* lines = CGeLineOpr::Instance();
  for (int i = 0; i < map.GetSize(); ++i) {
    const AcDbObjectId m = map.GetKeyAt(i);
    if (!map.GetValueAt(i)) continue;
    for (const AcDbObjectId& s : *map.GetValueAt(i)) {
      double ws = 0.0;
      ComAct::GetWidth(s, ws);
      CGeBorder bm = lines->CreateBorder(m), bs = lines->CreateBorder(s);
      if (bm.IsNull() || bs.IsNull()) continue;
      int mEnd = 1, sEnd = 1;
      bm.GetCloseSide(bs, mEnd, sEnd);
      ExtendAt(bm, mEnd, -ws);
      ExtendAt(bs, sEnd, ws);
      int count = 0;
      std::vector<AcGePoint3d> points;
      bm.IntersectWith(bs, count, points, 1.0);
      for (const AcGePoint3d& p : points) crossings.push_back({m, s, p});
    }
  }
}

// Gives the zero-based span of the beam at the point, or -1 both when the beam cannot be opened
// and when no span is found there.
int CSteelLess::GetSpanIndexAt(const AcGePoint3d& point, const AcDbObjectId& beam) {
  TQzAcDbOpenAcTion<CQzAcLiangZZ> zz(beam);
  if (!zz) return -1;
  int index = -1;
  return zz->GetClickedKua(point, index) ? index : -1;
}

// Gathers crossings and nearby objects for all beams in batches, then judges each crossing. A
// finding remains only when no column is near, the span is known, its "cljj" text is empty, no
// hanger joins the same two beams and the main piece is in scope.
void CSteelLess::CheckAdditionalStirrups(CheckFindingList& out) {
  AcArray<AcDbObjectId> all, columns, secondary, hangers;
  SLPubFun::GetObjsOfKey(db_, CQzAcLiangZZ::desc(), all);
  SLPubFun::GetObjsOfComtype(db_, {201, 202, 203}, columns);
  SLPubFun::GetObjsOfComtype(db_, 102, secondary);
  SLPubFun::GetObjsOfKey(db_, CQzAcDiaoJin::desc(), hangers);
  // A beam is examined when it or one of its pieces is in scope: a
  // re-check names the piece that carried the finding, not the beam.
  struct Beam {
    AcDbObjectId id;
    std::vector<InsectInfo> crossings;
  };
  std::vector<Beam> candidates;
  // Every examined beam's pieces, paired with the secondary beams at once;
  // the crossings of a piece go to its beam, in the beams' order.
  AcArray<AcDbObjectId> allPieces;
  // Maps a piece to its beam's index in candidates.
  std::unordered_map<AcDbObjectId, std::size_t> owner;
  for (const AcDbObjectId& beam : all) {
    AcArray<AcDbObjectId> pieces;
    CLiangExport::GetLiang(beam, pieces);
    bool inScope = InScope(beam);
    for (int i = 0; i < pieces.length() && !inScope; ++i) inScope = InScope(pieces[i]);
    if (!inScope) continue;
    int comId = -1;
    if (!SLPubFun::GetComIdFromObjId(beam, comId) || CSLComponentManager::Instance()->GetComType(comId) != 101)
      continue;
    // The size is read before the beam is appended, so it is the index the beam is about to get. A
    // piece shared by two beams stays with the first and is queried once.
    for (const AcDbObjectId& piece : pieces)
      if (owner.emplace(piece, candidates.size()).second) allPieces.append(piece);
    candidates.push_back(Beam{beam, {}});
  }
  std::vector<InsectInfo> crossings;
  CollectBeamCrossings(allPieces, secondary, crossings);
  // The lookup throws for an unknown piece, so crossings may name only main beams taken from
  // allPieces.
  for (const InsectInfo& c : crossings) candidates[owner.at(c.mainBeam)].crossings.push_back(c);
  std::vector<Beam> beams;
  for (Beam& b : candidates)
    if (!b.crossings.empty()) beams.push_back(std::move(b));
  // Columns and hangers near every crossing, asked for at once.
  std::vector<AcGePoint3d> points;
  // A point's position in this list is its key in both hit maps, so the later loop must walk beams
  // and crossings in the same order. With 2 and 3 crossings, the second beam owns points 2 to 4.
  for (const Beam& b : beams)
    for (const InsectInfo& c : b.crossings) points.push_back(c.point);
  if (points.empty()) return;
  CPointHitMap nearColumns, nearHangers;
  SLPubFun::GetObjInByPoint(points, kNearCrossing, columns, nearColumns, 0.0);
  SLPubFun::GetObjInByPoint(points, kNearCrossing, hangers, nearHangers, 0.0);
  // Returns the hits for point p, or null when the map has no entry for it at that position;
  // callers read null as nothing near.
  auto hits = [](const CPointHitMap& map, int p) -> const AcArray<int>* {
    return p < map.GetSize() && map.GetKeyAt(p) == p && map.GetValueAt(p) ? map.GetValueAt(p).get() : nullptr;
  };
  int p = 0;
  for (const Beam& b : beams) {
    const int first = p;
    // Advanced before the data set is tested, so a beam skipped for lack of one does not shift the
    // point numbers of the beams after it.
    p += static_cast<int>(b.crossings.size());
    std::unique_ptr<NDataModelDataSet> set = CGraphGJOpExport::GetLiangPFDataSet(b.id, AcArray<int>(), nullptr);
    if (!set) continue;
    for (std::size_t k = 0; k < b.crossings.size(); ++k) {
      const InsectInfo& c = b.crossings[k];
      const int at = first + static_cast<int>(k);
      const AcArray<int>* cols = hits(nearColumns, at);
      if (cols && cols->length() > 0) continue;
      const int span = GetSpanIndexAt(c.point, b.id);
      if (span < 0) continue;
      CString text;
      // Rows count from 1, so span 0 reads row 1. A missing row or field leaves the text empty,
      // which counts as no stirrups given.
      if (span < set->GetRowCount() && set->FindField(L"cljj") >= 0) text = set->GetAsString(L"cljj", span + 1);
      if (!text.IsEmpty()) continue;
      bool tied = false;
      if (const AcArray<int>* hs = hits(nearHangers, at))
        for (int h : *hs) {
          AcDbObjectId mainBeam, secondaryBeam;
          // Being near is not enough: the hanger must name this very pair of beams, since one
          // belonging to a neighbouring crossing may lie within the search distance.
          if (CGraphGJOpExport::GetDJXData(hangers[h], mainBeam, secondaryBeam) && mainBeam == c.mainBeam &&
              secondaryBeam == c.secondaryBeam) {
            tied = true;
            break;
          }
        }
      // Scope is tested again for the piece, because one piece in scope brings in the crossings of
      // the whole beam.
      if (tied || !InScope(c.mainBeam)) continue;
      ComIdErrorInfo f = EntityFinding(floorId_, c.mainBeam, kType, L"没有设置附加箍筋");
      f.relHandles.append(QzFun::cad::Id2Handle(c.secondaryBeam));
      out.Add(f);
    }
  }
}

}  // namespace CheckEntAttr
