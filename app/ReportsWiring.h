// The reports' load and unload work: the quantity formatter of the formula
// engine for the region-check pages, and the region-check service that
// other modules open the region-check dialog through.
#pragma once

void RegisterReports();
void UnregisterReports();
