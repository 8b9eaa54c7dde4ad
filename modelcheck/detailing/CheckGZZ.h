// Check type 118: a masonry wall whose clear length between columns and
// concrete walls exceeds the threshold needs a constructional column
// (构造柱). A floor rule.
#pragma once
#include <vector>

#include "modelcheck/engine/CheckAttr.h"
#include "platform/acad/db/polyline.h"
#include "platform/collections/afxtempl.h"
#include "suite/qzcadcore/CGeBorder.h"

namespace CheckEntAttr {

class CCheckGZZ : public CCheckAttr {
 public:
  BOOL IsCheckType(int type) override { return type == 118; }
  void CheckFloor(int floorId, AcDbDatabase* floorDb, CheckFindingList& out) override;

  // The joined centre lines of the walls, thickness group after thickness
  // group: walls of different thickness are never joined.
  static void BuildWallLines(const AcArray<AcDbObjectId>& walls, CArray<CGeBorder>& lines);
  // The walls split by whole-millimetre thickness, in the order each
  // thickness first occurs, ids in their order.
  static void GroupByThickness(const AcArray<AcDbObjectId>& walls, std::vector<AcArray<AcDbObjectId>>& groups);
  // The pieces of the wall lines, cut by the outlines of the cutters
  // (columns, concrete walls; a CQzAcWall running parallel to a line does
  // not cut it), longer than the threshold.
  void FindLongSegments(const CArray<CGeBorder>& lines, const AcArray<AcDbObjectId>& cutters,
                        CArray<CGeBorder>& segments) const;
  // The wall of each segment: the first candidate parallel to it whose
  // outline holds its middle point; each wall once, in the order found.
  static void FindWallsOfSegments(const CArray<CGeBorder>& segments, const AcArray<AcDbObjectId>& walls,
                                  AcArray<AcDbObjectId>& found);

  double threshold = 5000.0;  // clear length, mm
};

void DeleteOwnedPolylines(std::vector<AcDbPolyline*>& polylines);
void RemoveDuplicateIds(AcArray<AcDbObjectId>& ids);

CCheckAttr* MakeCCheckGZZ();

}  // namespace CheckEntAttr
