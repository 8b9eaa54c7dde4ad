// A closed plan region: its outline as a ring of segments, each beginning
// where the one before it ends.
#pragma once
#include "platform/acad/db/polyline.h"
#include "platform/collections/afxtempl.h"
#include "suite/qzcadcore/CGeBorder.h"

class CGeArea {
 public:
  CGeArea() = default;
  explicit CGeArea(const CArray<CGeBorder>& borders) : borders_(borders) {}

  // The region of a closed polyline (an open one is closed by a straight
  // segment): 1 when it has an outline, else 0 and an empty region.
  int ResignFrom(const AcDbPolyline& outline);

  bool HasBorders() const { return !borders_.IsEmpty(); }
  int GetBorderCount() const { return borders_.GetSize(); }
  const CGeBorder& GetBorder(int index) const { return borders_[index]; }
  const CArray<CGeBorder>& GetBorders() const { return borders_; }
  void AddBorder(const CGeBorder& border) { borders_.Add(border); }
  void RemoveAll() { borders_.RemoveAll(); }

  // Positive for a counter-clockwise outline.
  double GetSignedArea() const;
  double GetArea() const;
  double GetPerimeter() const;
  // The index of the outline segment nearest the point in plan (the first
  // of equally near ones) and the nearest point on it; -1 (closest
  // untouched) for a region without borders.
  int GetClosestPoint(const AcGePoint3d& point, AcGePoint3d& closest) const;
  // Turns the outline counter-clockwise when it runs the other way.
  void MakeCounterClockwise();

  // The same region within tol: every point of either outline (its ends,
  // quarter and mid points of each segment) lies within tol of the other
  // outline. False when either has no borders.
  bool IsSame(const CGeArea& other, double tol) const;

  // The outline as a closed polyline at the first segment's elevation:
  // 1 when filled, 0 (and an empty polyline) for a region without borders.
  int GetPoly(AcDbPolyline& outline) const;

 private:
  CArray<CGeBorder> borders_;
};
