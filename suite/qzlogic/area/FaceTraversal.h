// The bounded faces of a planar graph: each the smallest ring of edges
// round one piece of the plane, walked counter-clockwise.
#pragma once
#include <vector>

#include "suite/qzlogic/area/PlanarGraph.h"

namespace qzarea {

// Faces of less area than minArea (slivers of rounding) are left out, as
// is the unbounded face round each connected part.
std::vector<FaceCycle> BoundedFaces(const PlanarGraph& graph, double minArea);

// The signed area of a face's chords: positive counter-clockwise.
double ChordArea(const PlanarGraph& graph, const FaceCycle& face);

}  // namespace qzarea
