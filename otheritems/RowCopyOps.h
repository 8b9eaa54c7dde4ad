// Copy of rows within the floor and insert of an empty row.
#pragma once
#include "otheritems/MainGridSelection.h"
#include "otheritems/OtherItemRows.h"

namespace otheritems {

// A copy of the current row that sorts directly below it (same indexs, a
// newer id); false without a current row.
bool CopyCurRow(OtherItemRows& rows);
// Copies of the selected rows, in order, at the end of the floor; the number copied.
int CopySelectedRows(OtherItemRows& rows, const MainGridSelection& selection);
// An empty row of the selected floor directly below the current row (first
// without one); its data-set row. Unlike a row from "增加" it has no item
// number and no unit.
int InsertRowBelowCurrent(OtherItemRows& rows);

}  // namespace otheritems
