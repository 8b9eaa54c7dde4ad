// Segment overlap along a line.
#pragma once
#include "suite/qzcadcore/CGeBorder.h"

class AreaOpr {
 public:
  // The part of border that lies alongside onto: the stretch of border
  // between the projections of onto's two ends on border's course (for two
  // arcs about one centre, between onto's end angles). mode 0, the only
  // one. 1 and the part (a piece of border itself); 0 and a null result
  // when the stretch has no length or a segment is null.
  static int ProjectBorder(const CGeBorder& border, const CGeBorder& onto, CGeBorder& result, int mode);

  // Where a point projects on border's course, as a fraction of border (0
  // its begin, 1 its end, outside 0..1 beyond them). Arcs: the angle from
  // the begin in the arc's sense, the nearer side of the gap.
  static double ProjectFraction(const CGeBorder& border, const AcGePoint3d& point);
};
