#include "suite/qzcadcore/CGeArea.h"

#include <algorithm>
#include <cmath>

#include "suite/qzcadcore/QzPoly.h"

int CGeArea::ResignFrom(const AcDbPolyline& outline) {
  borders_.RemoveAll();
  QzPoly::GetBorders(outline, borders_);
  // An open outline is closed the way its area is taken: by a straight segment.
  if (!outline.isClosed() && borders_.GetSize() >= 1) {
    const CGeBorder closing(borders_[borders_.GetUpperBound()].GetPointEnd(), borders_[0].GetPointBegin());
    if (!closing.IsNull()) borders_.Add(closing);
  }
  if (borders_.GetSize() < 2) borders_.RemoveAll();
  return HasBorders() ? 1 : 0;
}

double CGeArea::GetSignedArea() const {
  double area = 0.0;
  for (const CGeBorder& b : borders_) area += b.GetAreaTerm();
  return area;
}

double CGeArea::GetArea() const { return std::fabs(GetSignedArea()); }

double CGeArea::GetPerimeter() const {
  double length = 0.0;
  for (const CGeBorder& b : borders_) length += b.GetLength();
  return length;
}

void CGeArea::MakeCounterClockwise() {
  if (GetSignedArea() >= 0.0) return;
  std::reverse(borders_.begin(), borders_.end());
  for (CGeBorder& b : borders_) b.Reverse();
}

int CGeArea::GetPoly(AcDbPolyline& outline) const {
  outline.reset(false, 0);
  outline.setClosed(false);
  if (!HasBorders()) return 0;
  unsigned int index = 0;
  for (const CGeBorder& b : borders_) {
    const AcGePoint3d& p = b.GetPointBegin();
    outline.addVertexAt(index++, AcGePoint2d(p.x, p.y), b.IsArc() ? b.GetBulge() : 0.0);
  }
  outline.setElevation(borders_[0].GetPointBegin().z);
  outline.setClosed(true);
  return 1;
}

int CGeArea::GetClosestPoint(const AcGePoint3d& point, AcGePoint3d& closest) const {
  int best = -1;
  double bestDist = 0.0;
  for (int i = 0; i < borders_.GetSize(); ++i) {
    const double d = borders_[i].GetClosestDist(point);
    if (best < 0 || d < bestDist) {
      best = i;
      bestDist = d;
    }
  }
  if (best >= 0) closest = borders_[best].GetClosestPoint(point);
  return best;
}
