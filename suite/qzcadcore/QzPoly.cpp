#include "suite/qzcadcore/QzPoly.h"

namespace QzPoly {

int GetPlPtAndBugle(const AcDbPolyline& polyline, AcGePoint2dArray& points, AcGeDoubleArray& bulges) {
  points.removeAll();
  bulges.removeAll();
  for (unsigned int i = 0; i < polyline.numVerts(); ++i) {
    AcGePoint2d p;
    double bulge = 0.0;
    polyline.getPointAt(i, p);
    polyline.getBulgeAt(i, bulge);
    points.append(p);
    bulges.append(bulge);
  }
  return points.length();
}

int GetBorders(const AcDbPolyline& polyline, CArray<CGeBorder>& borders) {
  int added = 0;
  const double z = polyline.elevation();
  for (unsigned int i = 0; i < polyline.numSegments(); ++i) {
    const QzBulgeSegment s = polyline.segmentAt(i);
    const CGeBorder border(s.p0, s.p1, s.isArc() ? s.bulge : 0.0, z);
    if (border.IsNull()) continue;
    borders.Add(border);
    ++added;
  }
  return added;
}

}  // namespace QzPoly
