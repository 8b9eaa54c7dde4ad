// An axis-aligned box. A new box is empty (its minimum lies above its
// maximum by 2e20 on each axis) until points are added.
#pragma once
#include "platform/acad/ge/matrix3d.h"
#include "platform/acad/ge/point3d.h"

class AcDbExtents {
 public:
  AcDbExtents();
  AcDbExtents(const AcGePoint3d& minPoint, const AcGePoint3d& maxPoint);

  AcGePoint3d minPoint() const { return min_; }
  AcGePoint3d maxPoint() const { return max_; }
  // Sets both corners; false (nothing changed) when min lies above max.
  bool set(const AcGePoint3d& minPoint, const AcGePoint3d& maxPoint);
  void addPoint(const AcGePoint3d& p);
  void addExt(const AcDbExtents& other);
  void expandBy(const AcGeVector3d& v);
  // Transforms the eight corners and takes the box around them.
  void transformBy(const AcGeMatrix3d& m);
  bool isValid() const { return min_.x <= max_.x && min_.y <= max_.y && min_.z <= max_.z; }

 private:
  AcGePoint3d min_;
  AcGePoint3d max_;
};
