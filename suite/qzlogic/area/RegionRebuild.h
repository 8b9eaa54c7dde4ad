// A face of the planar graph back as a region of the input's kind of
// segments: consecutive pieces of one input segment join again, so an arc
// cut into chords comes back as an arc.
#pragma once
#include "platform/collections/afxtempl.h"
#include "suite/qzcadcore/CGeArea.h"
#include "suite/qzlogic/area/PlanarGraph.h"

namespace qzarea {

CGeArea RebuildRegion(const PlanarGraph& graph, const FaceCycle& face, const CArray<CGeBorder>& sources);

}  // namespace qzarea
