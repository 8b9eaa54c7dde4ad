/*
 * Reports masonry walls lying on a run whose uninterrupted length exceeds the threshold.
 * CheckFloor joins the walls into lines by thickness, splits the lines at columns and concrete
 * walls, keeps the long pieces and traces each piece back to a wall. The two searching methods
 * work alike: GetBorderInPerhaps narrows the candidates, then parallel and outline tests decide.
 * Outlines are raw polylines held in a vector parallel to the ids, and the method that builds them
 * deletes them.
 */
#include "modelcheck/detailing/CheckGZZ.h"

#include <map>
#include <unordered_set>
#include <vector>

#include "modelcheck/detailing/EntityFindings.h"
#include "suite/qzarxcore/CQzAcDbOpenAction.h"
#include "suite/qzarxcore/QzFunCad.h"
#include "suite/qzcadcore/QzPoly.h"
#include "suite/qzentities/CQzAcWall.h"
#include "suite/qzlogic/CGeLineOpr.h"
#include "suite/qzlogic/ComAct.h"
#include "suite/qzlogic/SLPubFun.h"
#include "suite/qzshared/calc/qzcommon_number.h"
#include "suite/qzshared/text/qzcommon_text.h"

namespace CheckEntAttr {

namespace {

const std::vector<int> kMasonry{305, 304};
const std::vector<int> kColumns{201, 203, 202};
const std::vector<int> kConcreteWalls{303, 302, 308};

// Adds one polyline per id whatever GetBound yields, so index k of the result belongs to ids[k];
// the lookups by place depend on that. The caller owns the polylines and releases them with
// DeleteOwnedPolylines.
std::vector<AcDbPolyline*> Outlines(const AcArray<AcDbObjectId>& ids) {
  std::vector<AcDbPolyline*> outlines;
  for (const AcDbObjectId& id : ids) {
    auto* p = new AcDbPolyline();
    SLPubFun::GetBound(id, *p);
    outlines.push_back(p);
  }
  return outlines;
}

}  // namespace

void DeleteOwnedPolylines(std::vector<AcDbPolyline*>& polylines) {
  for (AcDbPolyline* p : polylines) delete p;
  // Clearing the vector leaves no dangling pointers behind and makes a second call harmless.
  polylines.clear();
}

void RemoveDuplicateIds(AcArray<AcDbObjectId>& ids) {
  std::unordered_set<AcDbHandle> seen;
  AcArray<AcDbObjectId> kept;
  for (const AcDbObjectId& id : ids)
    if (seen.insert(id.handle()).second) kept.append(id);
  ids = kept;
}

void CCheckGZZ::GroupByThickness(const AcArray<AcDbObjectId>& walls, std::vector<AcArray<AcDbObjectId>>& groups) {
  groups.clear();
  // Maps a thickness to a position in groups, not to a reference, because emplace_back may move
  // the elements. The position also keeps the groups in order of first occurrence, which the
  // sorted map alone would not.
  std::map<int, std::size_t> index;
  for (const AcDbObjectId& id : walls) {
    double width = 0.0;
    ComAct::GetWidth(id, width);
    // Rounding lets walls whose widths differ by a tiny fraction share a group and so be joined.
    const int thickness = qzcommon::GetNear(width);
    const auto it = index.find(thickness);
    if (it == index.end()) {
      index.emplace(thickness, groups.size());
      groups.emplace_back();
      groups.back().append(id);
    } else {
      groups[it->second].append(id);
    }
  }
}

void CCheckGZZ::BuildWallLines(const AcArray<AcDbObjectId>& walls, CArray<CGeBorder>& lines) {
  std::vector<AcArray<AcDbObjectId>> groups;
  GroupByThickness(walls, groups);
  for (const AcArray<AcDbObjectId>& group : groups) CGeLineOpr::Instance()->JoinEntOfSametype(group, lines);
}

void CCheckGZZ::FindLongSegments(const CArray<CGeBorder>& lines, const AcArray<AcDbObjectId>& cutters,
                                 CArray<CGeBorder>& segments) const {
  std::vector<AcDbPolyline*> outlines = Outlines(cutters);
  std::unordered_map<AcDbHandle, std::size_t> place;
  // Leads from an entity's handle back to its outline, since the proximity search returns ids and
  // not positions.
  for (int k = 0; k < cutters.length(); ++k) place.emplace(cutters[k].handle(), static_cast<std::size_t>(k));
  CMapA2BArray<int, boost::shared_ptr<AcArray<AcDbObjectId>>> near;
  CGeLineOpr::Instance()->GetBorderInPerhaps(lines, cutters, near, 1.0);
  // near is keyed by line index but read by position; this turns it round, so that a line without
  // any candidate can be recognised.
  std::unordered_map<int, int> entry;
  for (int k = 0; k < near.GetSize(); ++k) entry.emplace(near.GetKeyAt(k), k);
  for (int i = 0; i < lines.GetSize(); ++i) {
    const auto it = entry.find(i);
    // Nothing lies near this line, so its whole length is clear and is tested uncut.
    if (it == entry.end()) {
      if (lines[i].GetLength() > threshold) segments.Add(lines[i]);
      continue;
    }
    std::vector<AcDbPolyline*> cutting;
    for (const AcDbObjectId& id : *near.GetValueAt(it->second)) {
      // Entities that do not open as CQzAcWall leave this false and therefore cut the line. The
      // inner block closes the wall again before the splitting starts.
      bool parallelWall = false;
      {
        TQzAcDbOpenAcTion<CQzAcWall> wall(id);
        if (wall) parallelWall = CGeLineOpr::Instance()->CreateBorder(id).IsParallelTo(lines[i], 0.001, 1.0);
      }
      if (!parallelWall) cutting.push_back(outlines[place.at(id.handle())]);
    }
    CArray<CGeBorder> pieces;
    // cutting only borrows its pointers from outlines, which must stay alive until the last line
    // is split.
    CGeLineOpr::Instance()->SplitBorderByPoly(lines[i], cutting, pieces, 0);
    // The comparison is strict: with a threshold of 5000, pieces of 5000 and 6600 leave only the
    // second.
    for (int k = 0; k < pieces.GetSize(); ++k)
      if (pieces[k].GetLength() > threshold) segments.Add(pieces[k]);
  }
  DeleteOwnedPolylines(outlines);
}

void CCheckGZZ::FindWallsOfSegments(const CArray<CGeBorder>& segments, const AcArray<AcDbObjectId>& walls,
                                    AcArray<AcDbObjectId>& found) {
  std::vector<AcDbPolyline*> outlines = Outlines(walls);
  std::unordered_map<AcDbHandle, std::size_t> place;
  for (int k = 0; k < walls.length(); ++k) place.emplace(walls[k].handle(), static_cast<std::size_t>(k));
  CMapA2BArray<int, boost::shared_ptr<AcArray<AcDbObjectId>>> near;
  CGeLineOpr::Instance()->GetBorderInPerhaps(segments, walls, near, 1.0);
  for (int k = 0; k < near.GetSize(); ++k) {
    const CGeBorder& segment = segments[near.GetKeyAt(k)];
    const AcGePoint3d middle = segment.GetPointLCent();
    for (const AcDbObjectId& id : *near.GetValueAt(k)) {
      // The parallel test rules out crossing walls, whose outline could also hold the middle
      // point.
      if (!CGeLineOpr::Instance()->CreateBorder(id).IsParallelTo(segment, 0.001, 1.0)) continue;
      if (!QzPoly::IsPtIn(middle, *outlines[place.at(id.handle())])) continue;
      found.append(id);
      break;
    }
  }
  // A long wall can carry several segments and is then appended once for each, so the repeats are
  // removed here.
  RemoveDuplicateIds(found);
  DeleteOwnedPolylines(outlines);
}

void CCheckGZZ::CheckFloor(int floorId, AcDbDatabase* floorDb, CheckFindingList& out) {
  AcArray<AcDbObjectId> walls;
  SLPubFun::GetObjsOfComtype(floorDb, kMasonry, walls);
  // The walls reported are those in scope; the lines are joined from every
  // masonry wall, so that a re-check of one wall still sees its run.
  AcArray<AcDbObjectId> inScope = walls;
  FilterIds(118, inScope);
  // Leaves before any geometry is built when no wall of this floor is in scope.
  if (inScope.isEmpty()) return;
  AcArray<AcDbObjectId> cutters;
  SLPubFun::GetObjsOfComtype(floorDb, kColumns, cutters);
  SLPubFun::GetObjsOfComtype(floorDb, kConcreteWalls, cutters);
  CArray<CGeBorder> lines;
  BuildWallLines(walls, lines);
  CArray<CGeBorder> segments;
  FindLongSegments(lines, cutters, segments);
  AcArray<AcDbObjectId> offenders;
  // The search runs over all the masonry walls, and scope is applied to its result below. A
  // segment whose middle lies in a wall out of scope therefore adds no finding.
  FindWallsOfSegments(segments, walls, offenders);
  std::unordered_set<AcDbHandle> reported;
  for (const AcDbObjectId& id : inScope) reported.insert(id.handle());
  CString message;
  // The limit appears in metres: 5000.0 / 1000.0 gives "5m".
  message.Format(L"净长超过%sm未布置构造柱", qzcommon::CStr(qzcommon::GetNear(threshold / 1000.0)));
  std::vector<AcDbObjectId> inScopeOffenders;
  for (const AcDbObjectId& id : offenders)
    if (reported.count(id.handle())) inScopeOffenders.push_back(id);
  AddEntityFindings(floorId, inScopeOffenders, 118, message, out);
}

CCheckAttr* MakeCCheckGZZ() {
  auto* rule = new CCheckGZZ;
  rule->threshold = 5000.0;
  return rule;
}

}  // namespace CheckEntAttr
