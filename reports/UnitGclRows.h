// The rows of the per-unit quantity page: the region's quota results and,
// in a bill project, its bill results, each summed per unit text (exact
// text: "m3" and "M3" are two units), in ascending order of the unit,
// numbered from 1.
#pragma once
#include "reports/RegionResults.h"

namespace reports {

// "%.3f" of the number (plus 1e-10), without trailing zeros or a trailing
// point; zeros before the point stay: 2.500 -> "2.5", 10.000 -> "10".
CString TrimQuantity(const CString& text);

// Fills quotaItems from sets.quota and, when sets.bill is given, billItems
// from it (both with the fields of CDataSetItemInfo_UnitGcl).
void BuildUnitGclRows(RegionResultSets& sets, NDataModelDataSet& quotaItems, NDataModelDataSet& billItems);

}  // namespace reports
