// The current view and the drawing's viewport table.
#pragma once

// Writes the current view (VIEWCTR, VIEWSIZE, VIEWDIR) into the "*Active"
// record of the working drawing's viewport table: RTNORM, or RTERROR
// without a working drawing or such a record.
int acedVports2VportTableRecords();
