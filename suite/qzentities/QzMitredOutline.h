// The plan outline of a band of constant width around an open centre
// polyline (straight and arc segments): both sides offset by half the
// width and met at mitred joints at every bend, closed by straight caps at
// the two ends. Where a side's mitre would reverse a segment (a bend
// tighter than the width allows) or reach farther than the mitre limit,
// the outline is the union of the segments' bands and their joint wedges,
// computed with Boost.Geometry (arcs as chords), so it never crosses itself.
#pragma once
#include <vector>

#include "platform/acad/db/bulge.h"
#include "platform/acad/db/polyline.h"

// 1 and the closed outline; 0 for fewer than one segment or a width <= 0.
int QzMitredOutline(const std::vector<QzBulgeSegment>& centre, double width, AcDbPolyline& outline);

// True when a closed polyline's outline (arcs as chords) is a simple ring:
// no side crosses or touches another but its neighbours.
bool QzIsSimpleOutline(const AcDbPolyline& outline);
