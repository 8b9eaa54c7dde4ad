// The planar graph of a set of chords: every chord cut where another one
// crosses or touches it, points within the tolerance merged into one
// vertex, and chords lying on one another kept once.
#pragma once
#include <vector>

#include "suite/qzlogic/area/PlanarGraph.h"

namespace qzarea {

PlanarGraph NodePieces(const std::vector<ChordPiece>& pieces, double pointTol);

// Removes, again and again, the edges that end at a vertex of no other
// edge: such dangling lines bound nothing. Unused vertices go too.
void PruneDangles(PlanarGraph& graph);

}  // namespace qzarea
