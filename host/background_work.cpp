#include "host/background_work.h"

#include "platform/thread/ui_thread.h"
#include "platform/thread/win_thread.h"

namespace qzhost {

void WaitForWorkerThreads() {
  auto& ui = qzplat::UiThread::Instance();
  if (!ui.IsCurrent()) return;
  ui.PumpUntil([] { return qzplat::RunningThreadCount() == 0; });
  ui.Pump();
}

}  // namespace qzhost
