// The host's window on the model check's findings while the module shows
// none of its own (the module's results service,
// modelcheck/ui/CloudCheckResultsService.h):
//   HOSTCLOUDFINDINGS [TYPE ...]  the last run's findings of the types (all
//                                 without a type), one line each, then
//                                 their number
//   HOSTCLOUDREFRESH              checks every finding of the last run
//                                 again; what is found again becomes the
//                                 last run's findings
#pragma once

namespace qzhost {

void AddCloudCheckResultsCommands();

}  // namespace qzhost
