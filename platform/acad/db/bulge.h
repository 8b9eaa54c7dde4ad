// Arc segments given by a bulge, as polylines keep them: bulge = tan(sweep/4),
// positive for a counter-clockwise arc from p0 to p1, 0 for a straight one.
#pragma once
#include "platform/acad/ge/point2d.h"

struct QzBulgeSegment {
  AcGePoint2d p0;
  AcGePoint2d p1;
  double bulge = 0.0;

  bool isArc() const;
  // Arc data (valid when isArc()): centre, radius, start angle and the
  // signed sweep (positive counter-clockwise).
  AcGePoint2d center() const;
  double radius() const;
  double startAngle() const;
  double sweep() const;
  double length() const;
  // The point at fraction f (0..1) of the way along.
  AcGePoint2d pointAt(double f) const;
  // The signed area between the chord and the arc. A positive bulge swells
  // to the right of the travel, out of a counter-clockwise outline, so its
  // area adds to that outline's.
  double segmentArea() const;
  // The fraction at which point lies on the segment, or -1 when it is off.
  double fractionOf(const AcGePoint2d& point, double tol) const;
};

// Bulges at or below this are taken as straight.
constexpr double kQzStraightBulge = 1e-12;
