/*
 * Keeps a plan region as a ring of segments and derives area, perimeter, direction, nearest point
 * and likeness from it. The measures are sums over the segments, each of which supplies its own
 * length or area share. They rely on the ring being joined and closed, which reading from a
 * polyline arranges and adding segments singly leaves to the caller.
 */
#include "suite/qzcadcore/CGeArea.h"

#include <algorithm>
#include <cmath>

#include "suite/qzcadcore/QzPoly.h"

int CGeArea::ResignFrom(const AcDbPolyline& outline) {
  borders_.RemoveAll();
  QzPoly::GetBorders(outline, borders_);
  // An open outline is closed the way its area is taken: by a straight segment.
  if (!outline.isClosed() && borders_.GetSize() >= 1) {
    // An outline whose last point already lies on its first gives a null closing segment, which is
    // left out so that the ring gets no segment without length.
    const CGeBorder closing(borders_[borders_.GetUpperBound()].GetPointEnd(), borders_[0].GetPointBegin());
    if (!closing.IsNull()) borders_.Add(closing);
  }
  if (borders_.GetSize() < 2) borders_.RemoveAll();
  return HasBorders() ? 1 : 0;
}

// The square (0,0), (10,0), (10,10), (0,10) gives the terms 0, 50, 50 and 0, so 100; run the other
// way it gives -100.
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
  // Both steps are needed: the first puts the segments in opposite order, the second swaps the
  // ends of each so that they join again.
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
    // A vertex carries the bulge of the segment that starts there. End points are not stored,
    // because the next vertex, or the closed flag for the last segment, supplies them.
    outline.addVertexAt(index++, AcGePoint2d(p.x, p.y), b.IsArc() ? b.GetBulge() : 0.0);
  }
  outline.setElevation(borders_[0].GetPointBegin().z);
  outline.setClosed(true);
  return 1;
}

// The search compares distances and works out the nearest point just once, for the winner. The
// strict comparison keeps the first of equally near segments.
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

namespace {

void Bounds(const CArray<CGeBorder>& borders, double& x0, double& y0, double& x1, double& y1) {
  x0 = y0 = 1e300;
  x1 = y1 = -1e300;
  // Fraction 1 is left out because in a ring it is the begin of the next segment.
  for (const CGeBorder& b : borders)
    for (double f : {0.0, 0.25, 0.5, 0.75}) {
      const AcGePoint3d p = b.GetPointAt(f);
      x0 = std::min(x0, p.x);
      y0 = std::min(y0, p.y);
      x1 = std::max(x1, p.x);
      y1 = std::max(y1, p.y);
    }
}

// Every sample point of a lies within tol of b's outline.
bool NearAll(const CArray<CGeBorder>& a, const CArray<CGeBorder>& b, double tol) {
  for (const CGeBorder& s : a)
    for (double f : {0.0, 0.25, 0.5, 0.75}) {
      const AcGePoint3d p = s.GetPointAt(f);
      bool near = false;
      for (const CGeBorder& t : b)
        if (t.GetClosestDist(p) <= tol) {
          near = true;
          break;
        }
      if (!near) return false;
    }
  return true;
}

}  // namespace

bool CGeArea::IsSame(const CGeArea& other, double tol) const {
  if (!HasBorders() || !other.HasBorders()) return false;
  double ax0, ay0, ax1, ay1, bx0, by0, bx1, by1;
  Bounds(borders_, ax0, ay0, ax1, ay1);
  Bounds(other.borders_, bx0, by0, bx1, by1);
  // Regions the same within tol have boxes the same within tol.
  if (std::fabs(ax0 - bx0) > tol || std::fabs(ay0 - by0) > tol || std::fabs(ax1 - bx1) > tol ||
      std::fabs(ay1 - by1) > tol)
    return false;
  // Both directions are needed: if other has a narrow notch between the sample points of this
  // outline, only the samples of the notch itself reveal it.
  return NearAll(borders_, other.borders_, tol) && NearAll(other.borders_, borders_, tol);
}
