// One run of the host: opens the project and its current drawing, loads the
// module, reads commands from the script or the terminal until the input
// ends (or QUIT), prints the transcript on standard output, and unloads the
// module at the end.
#pragma once
#include "host/host_options.h"

namespace qzhost {

// The exit code: 0, or 2 when the script cannot be read. When the input ends
// while a question waits, the host stops at once with kExitUnanswered (3,
// host/message_box_prompt.h) and this does not return.
int RunHost(const HostOptions& options);

}  // namespace qzhost
