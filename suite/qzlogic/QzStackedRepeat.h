// The suite's own duplicate rule for the component lists it keeps (beams,
// coupling beams, slabs ...): two entities of the listed kinds that overlap
// in plan by more than 5 (GetObjIn, tolerance -5), whose height ranges
// share more than 10 mm, and, for line components, whose centre lines run
// parallel and collinear, are one finding "构件重复" with both entities.
// Entities whose elevations cannot be read are passed over, never
// reported, and never stop the walk.
#pragma once
#include <vector>

#include "suite/qzlogic/SLPubFun.h"

void QzFindStackedRepeats(const std::vector<int>& kinds, std::vector<SLPubFun::ErrorInfo>& found);
// The same rule over a list of entities.
void QzFindStackedRepeatsIn(const AcArray<AcDbObjectId>& ids, std::vector<SLPubFun::ErrorInfo>& found);
