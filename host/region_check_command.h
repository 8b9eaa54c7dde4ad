// QZDGJCL: the host's stand-in for the suite module that checks a region of
// the drawing. It asks for the region's entities (a selection), takes their
// handles and component ids, and opens the module's region-check dialog
// through its service (reports/RegionCheckService.h).
//
// It also sets up the in-process spreadsheet application for the session:
// whether it can start (--no-excel: it cannot), and a line on the command
// line for each workbook it writes when the user is handed one.
#pragma once

namespace qzhost {

void AddRegionCheckCommand(bool excelAvailable);

}  // namespace qzhost
