// Polyline helpers: vertices, bulges and segments of lightweight polylines.
#pragma once
#include "platform/acad/db/polyline.h"
#include "platform/acad/ge/ge.h"
#include "platform/collections/afxtempl.h"
#include "suite/qzcadcore/CGeBorder.h"

namespace QzPoly {

// The vertices and their bulges, in order: the vertex count.
int GetPlPtAndBugle(const AcDbPolyline& polyline, AcGePoint2dArray& points, AcGeDoubleArray& bulges);

// Appends the polyline's segments as borders at its elevation, in order (a
// closed polyline's last one returns to the first vertex); segments of no
// length are left out. Returns the number appended.
int GetBorders(const AcDbPolyline& polyline, CArray<CGeBorder>& borders);

// The point lies inside the closed polyline or on its edge (in plan; arcs
// as chords of at most 2 degrees) (QzPoly_Inside.cpp).
bool IsPtIn(const AcGePoint3d& point, const AcDbPolyline& polyline);
// 1 when the closed outline crosses or touches itself anywhere but where
// neighbouring segments meet (a figure eight, a spike back along itself);
// arcs are taken as chains of chords. 0 for an outline of fewer than three
// distinct vertices. Segments are paired through a grid of cells about the
// mean segment's size, so an outline costs about its number of segments.
int IsSelfIntersect(const AcDbPolyline& polyline);
// The same test by walking every pair of segments (the reference, n^2).
int IsSelfIntersectAllPairs(const AcDbPolyline& polyline);

}  // namespace QzPoly
