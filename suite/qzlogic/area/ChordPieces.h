// Input segments as straight chords: lines stay whole, arcs are cut finely
// enough for the tolerances.
#pragma once
#include <vector>

#include "platform/collections/afxtempl.h"
#include "suite/qzcadcore/CGeBorder.h"
#include "suite/qzlogic/area/PlanarGraph.h"

namespace qzarea {

// Null segments and segments shorter than the point tolerance in plan give
// no chords.
std::vector<ChordPiece> FlattenBorders(const CArray<CGeBorder>& borders, const Tolerances& tol);

}  // namespace qzarea
