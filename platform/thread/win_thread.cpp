#include "platform/thread/win_thread.h"

#include <atomic>
#include <mutex>
#include <system_error>

#include "platform/thread/wait_hub.h"
#include "platform/win/winerror.h"

namespace qzplat {

// A thread's kernel object; guarded by the wait hub's lock.
class ThreadObject final : public KernelObject {
 public:
  bool IsSignalledLocked() const override { return finished; }

  int suspendCount = 1;    // the thread runs its procedure once this reaches 0
  bool abandoned = false;  // deleted before it was resumed: end without running
  bool finished = false;
  DWORD exitCode = STILL_ACTIVE;
};

}  // namespace qzplat

namespace {

std::atomic<DWORD> g_nextThreadId{1};
std::atomic<int> g_running{0};  // changed under the wait hub's lock
thread_local DWORD t_threadId = 0;

DWORD NewThreadId() { return g_nextThreadId.fetch_add(1); }

}  // namespace

int qzplat::RunningThreadCount() { return g_running.load(); }

DWORD GetCurrentThreadId() {
  if (!t_threadId) t_threadId = NewThreadId();
  return t_threadId;
}

CWinThread::CWinThread(AFX_THREADPROC proc, LPVOID param)
    : m_pfnThreadProc(proc), m_pThreadParams(param) {}

CWinThread::~CWinThread() {
  if (thread_.joinable()) {
    bool join = false;
    if (thread_.get_id() != std::this_thread::get_id()) {
      qzplat::WaitHub& hub = qzplat::WaitHub::Instance();
      std::lock_guard<std::mutex> lock(hub.Mutex());
      if (!object_->finished && object_->suspendCount > 0) {
        object_->abandoned = true;
        hub.ChangedLocked();
      }
      join = object_->finished || object_->abandoned;
    }
    if (join)
      thread_.join();  // only the last few steps of the thread are left
    else
      thread_.detach();
  }
  if (m_hThread) CloseHandle(m_hThread);
}

BOOL CWinThread::CreateThread(DWORD createFlags, UINT stackSize, LPSECURITY_ATTRIBUTES) {
  if (object_ || !m_pfnThreadProc) return FALSE;
  stackSize_ = stackSize;
  auto object = std::make_shared<qzplat::ThreadObject>();
  const DWORD id = NewThreadId();
  HANDLE handle = qzplat::OpenHandle(object);
  try {
    thread_ = std::thread(&CWinThread::Entry, this, object, id);
  } catch (const std::system_error&) {
    CloseHandle(handle);
    return FALSE;
  }
  {
    std::lock_guard<std::mutex> lock(qzplat::WaitHub::Instance().Mutex());
    g_running.fetch_add(1);
  }
  object_ = std::move(object);
  m_hThread = handle;
  m_nThreadID = id;
  // The new thread looks at this object only after the first resume, which
  // takes the hub's lock: everything set above is visible to it.
  if (!(createFlags & CREATE_SUSPENDED)) ResumeThread();
  return TRUE;
}

DWORD CWinThread::ResumeThread() {
  if (!object_) return static_cast<DWORD>(-1);
  qzplat::WaitHub& hub = qzplat::WaitHub::Instance();
  std::lock_guard<std::mutex> lock(hub.Mutex());
  const DWORD previous = static_cast<DWORD>(object_->suspendCount);
  if (object_->suspendCount > 0) --object_->suspendCount;
  hub.ChangedLocked();
  return previous;
}

BOOL CWinThread::SetThreadPriority(int priority) {
  priority_ = priority;
  return TRUE;
}

void CWinThread::Entry(CWinThread* self, std::shared_ptr<qzplat::ThreadObject> object, DWORD id) {
  t_threadId = id;
  qzplat::WaitHub& hub = qzplat::WaitHub::Instance();
  bool autoDelete = false;
  {
    std::unique_lock<std::mutex> lock(hub.Mutex());
    hub.WaitLocked(
        lock, [&] { return object->suspendCount == 0 || object->abandoned; },
        qzplat::Deadline::Never());
    if (object->abandoned) {
      g_running.fetch_sub(1);
      hub.ChangedLocked();
      return;
    }
    // Read once: the owner may delete a non-auto-delete object while it runs.
    autoDelete = self->m_bAutoDelete != FALSE;
  }
  // Nothing is caught: an exception ends the process, as on the target.
  const UINT code = self->m_pfnThreadProc(self->m_pThreadParams);
  if (autoDelete) {
    self->thread_.detach();
    delete self;
  }
  std::lock_guard<std::mutex> lock(hub.Mutex());
  object->exitCode = code;
  object->finished = true;
  g_running.fetch_sub(1);
  hub.ChangedLocked();
}

CWinThread* AfxBeginThread(AFX_THREADPROC proc, LPVOID param, int priority, UINT stackSize,
                           DWORD createFlags, LPSECURITY_ATTRIBUTES attributes) {
  if (!proc) return nullptr;
  auto* thread = new CWinThread(proc, param);
  if (!thread->CreateThread(createFlags | CREATE_SUSPENDED, stackSize, attributes)) {
    delete thread;
    return nullptr;
  }
  thread->SetThreadPriority(priority);
  if (!(createFlags & CREATE_SUSPENDED)) thread->ResumeThread();
  return thread;
}

BOOL GetExitCodeThread(HANDLE thread, LPDWORD exitCode) {
  auto object = qzplat::FindHandleOf<qzplat::ThreadObject>(thread);
  if (!object || !exitCode) {
    SetLastError(object ? ERROR_INVALID_PARAMETER : ERROR_INVALID_HANDLE);
    return FALSE;
  }
  std::lock_guard<std::mutex> lock(qzplat::WaitHub::Instance().Mutex());
  *exitCode = object->finished ? object->exitCode : STILL_ACTIVE;
  return TRUE;
}
