// What a region-check page reads when it builds its rows: the region's
// lists (handed to it by the tab dialog), the current floor and the bill
// mode of the open project.
#pragma once
#include "reports/RegionResults.h"

namespace reports {

RegionInput CurrentRegionInput(const CUIntArray* comIds, const CStringArray* handles);

}  // namespace reports
