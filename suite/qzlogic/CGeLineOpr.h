// Centre lines and outlines of drawing entities as segments.
#pragma once
#include <memory>
#include <vector>

#include "platform/acad/db/object_id.h"
#include "platform/acad/db/polyline.h"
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
  // polyline of one segment, a line component's centre line. A null
  // border for anything else and for ids that do not open.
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
};
