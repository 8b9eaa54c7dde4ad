// The module's worker threads as the host's command line sees them: before
// it reads the next line, the host waits for every worker to end, running
// the window calls they send meanwhile, so that what a run shows is in the
// transcript before the next line is taken (the progress window's stop
// button cannot be pressed in the host while a run goes on).
#pragma once

namespace qzhost {

void WaitForWorkerThreads();

}  // namespace qzhost
