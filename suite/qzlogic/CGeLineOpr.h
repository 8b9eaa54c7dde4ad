// Centre lines and outlines of drawing entities as segments.
#pragma once
#include <memory>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "platform/acad/db/object_id.h"
#include "platform/acad/db/polyline.h"
#include "platform/collections/acarray.h"
#include "suite/qzshared/collections/CMapA2BArray.h"
#include "platform/collections/afxtempl.h"
#include "suite/qzcadcore/CGeBorder.h"

class CGeLineOpr {
 public:
  static CGeLineOpr* Instance();

  enum BorderKind {
    kOutline = 0,  // components give their plan outline
    kCentre = 1,   // line components give their centre line instead
  };

  // One segment standing for the entity: a line or an arc itself, a
  // polyline of one segment, a line component's centre line, the run of a
  // rebar region's bars (across the middle of its extents along their
  // longer side, x for a square). A null border for anything else and for
  // ids that do not open.
  CGeBorder CreateBorder(const AcDbObjectId& id) const;
  // Appends the entity's segments in order and returns how many: lines,
  // arcs, circles, polylines (arc segments as arcs), ellipses (as fitted
  // arcs) and components. 0 for other kinds and ids that do not open.
  int CreateBorder(const AcDbObjectId& id, CArray<CGeBorder>& borders, BorderKind kind = kOutline) const;

  // Two segments run parallel: their directions (chords, for arcs) differ
  // by at most angleTol radians either way, and the second's mid point
  // lies within distTol of the first's carrying line (they are collinear).
  // False for a null segment.
  static bool IsParallel(const CGeBorder& a, const CGeBorder& b, double angleTol, double distTol);
  // Appends to rest the parts of border that no piece covers (each piece
  // taken where it projects on border's course) and returns how many; a
  // part no longer than tol is dropped, so gaps of tol or less close.
  static int Subtract(const CGeBorder& border, const CArray<CGeBorder>& pieces, CArray<CGeBorder>& rest, double tol);
  // Two height ranges [b1, t1] and [b2, t2] share more than tol; mode 0
  // (the only one) compares the ranges as given.
  static bool IsRangeInsect(double b1, double t1, double b2, double t2, int mode, double tol);

  // The plan region of the closed outline from less the one of cut
  // (CGeLineOpr_Subtract.cpp): 1 and what is left as closed polylines (none
  // when cut covers it), each without collinear vertices; pieces thinner
  // than tol (twice the area over the perimeter) are slivers and dropped.
  // 0 when either outline is no region or a piece would have a hole.
  static int Subtract(const CArray<CGeBorder>& from, const CArray<CGeBorder>& cut, double tol,
                      std::vector<std::unique_ptr<AcDbPolyline>>& pieces);

  // ---- model check: lines of walls and beams (CGeLineOpr_Joins.cpp) ----
  // The centre lines of the entities joined where they run on: straight
  // lines on one carrying line (within 0.001 rad and 1 mm) whose ends meet
  // or overlap (gaps of at most 1 mm) become one line; arcs stay as they
  // are. Appended in the order of each joined line's first entity.
  void JoinEntOfSametype(const AcArray<AcDbObjectId>& ids, CArray<CGeBorder>& borders) const;
  // The line of first joined with the entities of rest of first's
  // component type that run on from it, one after the other; joinedIds
  // gets first and those, in the order they join. 0 when first has no
  // straight centre line (line and ids then hold first alone, or nothing).
  int JoinEntOfSametype(const AcDbObjectId& first, const AcArray<AcDbObjectId>& rest, CGeBorder& joined,
                        AcArray<AcDbObjectId>& joinedIds) const;
  // For each line (by index) the ids whose plan outline lies within tol of
  // it; lines without any are absent from the map. An R-tree over the
  // outlines' boxes gives the candidates.
  void GetBorderInPerhaps(const CArray<CGeBorder>& lines, const AcArray<AcDbObjectId>& ids,
                          CMapA2BArray<int, boost::shared_ptr<AcArray<AcDbObjectId>>>& map, double tol) const;
  // The parts of the line outside every closed polyline (a Boost.Geometry
  // difference), in order along the line; an arc is cut as its chords.
  void SplitBorderByPoly(const CGeBorder& line, const std::vector<AcDbPolyline*>& polylines, CArray<CGeBorder>& pieces,
                         int flag) const;
};
