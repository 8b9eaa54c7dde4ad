// The net edge length of walls: each measured wall's two side lengths,
// less what the walls it meets take off, by how they meet and always with
// the measured wall's own thickness: an end on another wall's end takes
// one thickness when the other wall's type code is lower; an end on
// another wall's line one thickness; a crossing two.
#pragma once
#include "platform/acad/db/object_id.h"

namespace otheritems {

// second >= first.
bool ComTypeNotLess(int first, int second);

// Measures the walls of `measured` against every wall of `allWalls` (mm).
// Walls that do not open are left out on both sides. Gives 1. Candidate
// pairs come from an R-tree of the walls' extents, so only walls whose
// extents touch are compared.
int GetWallNetEdgeLength(const AcDbObjectIdArray& allWalls, const AcDbObjectIdArray& measured, double& length);
// The same by comparing every pair: the reference of the indexed walk.
int GetWallNetEdgeLengthAllPairs(const AcDbObjectIdArray& allWalls, const AcDbObjectIdArray& measured,
                                 double& length);

}  // namespace otheritems
