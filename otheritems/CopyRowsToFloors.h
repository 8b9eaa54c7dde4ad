// Copy of the selected rows (or the current one) to other floors, which the
// user picks by name.
#pragma once
#include <vector>

#include "otheritems/MainGridSelection.h"
#include "otheritems/OtherItemProject.h"
#include "otheritems/OtherItemRows.h"
#include "platform/collections/afxtempl.h"

namespace otheritems {

// 1 when the array holds a string equal to s (exact, case-sensitive), else 0.
int StringArrayContains(const CString& s, const CStringArray& array);

// The names the floor chooser offers: every floor but the selected one, in floor order.
CStringArray FloorNamesToOffer(const std::vector<FloorEntry>& floors, int selectedFloor);

// Appends copies of the rows to every floor (but the selected one) whose
// name is among `chosen`, behind that floor's rows, with that floor's id and
// show id. A copied variable that the target floor already has is cleared.
// The selected floor's filter is in force again afterwards. Returns the
// number of rows appended.
int CopyRowsToFloors(OtherItemRows& rows, const MainGridSelection& selection, OtherItemProject& project,
                     const std::vector<FloorEntry>& floors, const CStringArray& chosen);

}  // namespace otheritems
