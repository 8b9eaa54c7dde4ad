#include "platform/acad/db/extents.h"

#include <algorithm>

AcDbExtents::AcDbExtents() : min_(1e20, 1e20, 1e20), max_(-1e20, -1e20, -1e20) {}

AcDbExtents::AcDbExtents(const AcGePoint3d& minPoint, const AcGePoint3d& maxPoint) : AcDbExtents() {
  addPoint(minPoint);
  addPoint(maxPoint);
}

bool AcDbExtents::set(const AcGePoint3d& minPoint, const AcGePoint3d& maxPoint) {
  if (minPoint.x > maxPoint.x || minPoint.y > maxPoint.y || minPoint.z > maxPoint.z) return false;
  min_ = minPoint;
  max_ = maxPoint;
  return true;
}

void AcDbExtents::addPoint(const AcGePoint3d& p) {
  min_.set(std::min(min_.x, p.x), std::min(min_.y, p.y), std::min(min_.z, p.z));
  max_.set(std::max(max_.x, p.x), std::max(max_.y, p.y), std::max(max_.z, p.z));
}

void AcDbExtents::addExt(const AcDbExtents& other) {
  if (!other.isValid()) return;
  addPoint(other.min_);
  addPoint(other.max_);
}

void AcDbExtents::expandBy(const AcGeVector3d& v) {
  if (!isValid()) return;
  addPoint(min_ + v);
  addPoint(max_ + v);
}

void AcDbExtents::transformBy(const AcGeMatrix3d& m) {
  if (!isValid()) return;
  const AcGePoint3d lo = min_, hi = max_;
  *this = AcDbExtents();
  for (int i = 0; i < 8; ++i) {
    AcGePoint3d c((i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z);
    addPoint(c.transformBy(m));
  }
}
