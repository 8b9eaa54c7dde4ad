// One segment of an outline or a centre line: straight, or a circular arc
// given by its bulge (tan of a quarter of the sweep, positive for a
// counter-clockwise arc, as polylines keep it). The plan geometry is
// measured in x and y; the points keep their z, and a straight segment's
// length is its true length in space.
#pragma once
#include <vector>

#include "platform/acad/db/bulge.h"
#include "platform/acad/db/polyline.h"
#include "platform/acad/ge/point2d.h"
#include "platform/acad/ge/point3d.h"

class CGeBorder {
 public:
  // A null border: no segment at all.
  CGeBorder() = default;
  CGeBorder(const AcGePoint3d& begin, const AcGePoint3d& end, double bulge = 0.0);
  CGeBorder(const AcGePoint2d& begin, const AcGePoint2d& end, double bulge = 0.0, double elevation = 0.0);
  // The arc from begin through mid to end; straight when the three points
  // are collinear. Plan geometry: mid's z is not used.
  static CGeBorder FromThreePoints(const AcGePoint3d& begin, const AcGePoint3d& mid, const AcGePoint3d& end);

  // Null when never set, when begin and end coincide in plan and in space,
  // or when a coordinate is not a finite number.
  bool IsNull() const;
  bool IsArc() const;
  const AcGePoint3d& GetPointBegin() const { return begin_; }
  const AcGePoint3d& GetPointEnd() const { return end_; }
  double GetBulge() const { return bulge_; }
  // The point halfway along.
  AcGePoint3d GetPointLCent() const { return GetPointAt(0.5); }
  // The point at fraction f (0 begin, 1 end) of the way along.
  AcGePoint3d GetPointAt(double fraction) const;
  double GetLength() const;
  double GetPlanLength() const;

  // Arc data, meaningful for an arc: centre (at the begin's z), radius and
  // the signed sweep (positive counter-clockwise).
  AcGePoint3d GetCenter() const;
  double GetRadius() const;
  double GetSweep() const;

  // Unit plan tangents in the direction of travel; zero for a null border.
  AcGeVector3d GetVectorBegin() const { return TangentAt(0.0); }
  AcGeVector3d GetVectorEnd() const { return TangentAt(1.0); }
  AcGeVector3d GetVectorLCent() const { return TangentAt(0.5); }
  AcGeVector3d TangentAt(double fraction) const;

  // The plan distance from a point to the segment.
  double GetClosestDist(const AcGePoint3d& point) const;
  // The point of the segment nearest the point in plan, and its fraction
  // along the segment (0 begin, 1 end); the begin for a null border.
  AcGePoint3d GetClosestPoint(const AcGePoint3d& point) const;
  double GetFractionAt(const AcGePoint3d& point) const;
  // The unit plan tangent at the segment's point nearest the point.
  AcGeVector3d GetTanVct(const AcGePoint3d& point) const;
  // Which end of each segment lies nearer the other segment: 1 the begin,
  // 2 the end (the begin when both lie as near).
  void GetCloseSide(const CGeBorder& other, int& mine, int& theirs) const;
  // Lengthens the segment by length (a negative length shortens it) at its
  // begin (atEnd 0) or its end (atEnd 1), along its own course (an arc
  // keeps its centre and radius); point is the new end point. False, the
  // segment unchanged, for a null segment or one that would vanish.
  bool Extend(double length, int atEnd, AcGePoint3d& point);

  CGeBorder GetReverse() const;
  void Reverse() { *this = GetReverse(); }
  // The part from fraction f0 to f1 (f1 < f0 runs backwards).
  CGeBorder GetSubBorder(double f0, double f1) const;
  // Shifts the segment by distance along direction (which need not be unit).
  void MoveByZoom(const AcGeVector3d& direction, double distance);

  // This segment's share of the signed area of a closed outline: summed
  // over the segments of a counter-clockwise outline it gives its area.
  double GetAreaTerm() const;
  // The fractions at which a chain of chords approximates the segment: no
  // chord lies farther than maxSagitta from the arc nor turns through more
  // than maxAngle. A straight segment gives {0, 1}.
  std::vector<double> GetChordFractions(double maxSagitta, double maxAngle) const;

  QzBulgeSegment GetPlanSegment() const;

  // In plan: two straight segments whose directions differ by no more than
  // angleTol (radians, either way round), or two arcs whose centres lie
  // within tol of each other. A segment shorter than tol has no direction.
  bool IsParallelTo(const CGeBorder& other, double angleTol, double tol) const;
  // The plan points where the two segments meet, a point within tol of
  // both counting (an end that stops short by less than tol touches).
  // Overlapping collinear parts give their ends. Arcs are met as their
  // chain of chords. The number of points.
  int IntersectWith(const CGeBorder& other, int& count, std::vector<AcGePoint3d>& points, double tol) const;
  // Other lies along this straight segment: both its ends within tol of
  // this segment's carrying line (in plan) and the two overlapping along
  // it by more than tol. False for arcs and null segments
  // (CGeBorder_Along.cpp).
  bool IsBorderSubOn(const CGeBorder& other, double tol) const;
  // The same with every segment of a polyline (its closing segment too when
  // it is closed), each point once.
  int IntersectWith(const AcDbPolyline& polyline, int& count, std::vector<AcGePoint3d>& points, double tol) const;

 private:
  AcGePoint3d begin_;
  AcGePoint3d end_;
  double bulge_ = 0.0;
  bool set_ = false;
};
