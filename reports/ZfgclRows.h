// The rows of the per-practice quantity page, built from a region's result
// rows (RegionResults.h).
//
// Bill project: each bill row takes the quota rows of the same cadhandle
// whose calitemid begins with the bill row's four-character calitemid; bill
// rows with the same bill item and the same quota items (in order) form one
// group. Each group gives a bill row (the sum of its bill rows), then per
// quota position a quota row (the sum over the group) followed by one
// component row per run of equal component ids. Groups stand in the order
// of nodeid, qddeid, qddename and unit.
//
// Quota project: the quota rows in runs of equal qddename, qddeid and unit
// (after sorting by rationrow, qddeid, qddename, unit, comid); each row
// counts once per piece of its "ccinfo" (split at ","), at least once; a
// quota row per run, then a component row per run of equal comid.
//
// Every quantity is summed as a number and written once through the
// quantity formatter.
#pragma once
#include "reports/RegionResults.h"

namespace reports {

// Appends the rows to items (fields of CDataSetItemInfo_Zfgcl), numbered from 1.
void BuildZfgclRows(RegionResultSets& sets, bool billMode, const RegionServices& services, NDataModelDataSet& items);

}  // namespace reports
