// Worker threads as the class library starts them: AfxBeginThread runs a
// thread procedure on a new thread and keeps its exit code in the thread's
// kernel object, which a HANDLE waits on.
//
// As in the class library, the CWinThread deletes itself when the procedure
// returns (m_bAutoDelete, TRUE by default) and closes its handle. An owner
// that wants to wait for the thread starts it with CREATE_SUSPENDED, sets
// m_bAutoDelete to FALSE, calls ResumeThread, waits on m_hThread and deletes
// the object. An exception leaving the procedure ends the process, as on the
// target. Priority and stack size are kept but not applied.
#pragma once
#include <memory>
#include <thread>

#include "platform/thread/win_handle.h"

using AFX_THREADPROC = UINT (*)(LPVOID);

constexpr int THREAD_PRIORITY_IDLE = -15;
constexpr int THREAD_PRIORITY_LOWEST = -2;
constexpr int THREAD_PRIORITY_BELOW_NORMAL = -1;
constexpr int THREAD_PRIORITY_NORMAL = 0;
constexpr int THREAD_PRIORITY_ABOVE_NORMAL = 1;
constexpr int THREAD_PRIORITY_HIGHEST = 2;
constexpr int THREAD_PRIORITY_TIME_CRITICAL = 15;

constexpr DWORD CREATE_SUSPENDED = 0x00000004;
constexpr DWORD STILL_ACTIVE = 259;

namespace qzplat {
class ThreadObject;
}

class CWinThread {
 public:
  CWinThread(AFX_THREADPROC proc, LPVOID param);
  // An object without a procedure, for classes that derive from it (the
  // application object); CreateThread refuses it.
  CWinThread() : CWinThread(nullptr, nullptr) {}
  // Waits for a thread that has already ended; one still running goes on
  // without its object, one never resumed ends without running.
  virtual ~CWinThread();
  CWinThread(const CWinThread&) = delete;
  CWinThread& operator=(const CWinThread&) = delete;

  // Starts the thread; with CREATE_SUSPENDED it waits for ResumeThread.
  // FALSE when the thread cannot be started or was started before.
  BOOL CreateThread(DWORD createFlags = 0, UINT stackSize = 0,
                    LPSECURITY_ATTRIBUTES attributes = nullptr);
  // The suspend count before the call; (DWORD)-1 before CreateThread.
  DWORD ResumeThread();
  int GetThreadPriority() const { return priority_; }
  BOOL SetThreadPriority(int priority);

  operator HANDLE() const { return m_hThread; }

  HANDLE m_hThread = nullptr;
  DWORD m_nThreadID = 0;
  BOOL m_bAutoDelete = TRUE;
  AFX_THREADPROC m_pfnThreadProc;
  LPVOID m_pThreadParams;

 private:
  static void Entry(CWinThread* self, std::shared_ptr<qzplat::ThreadObject> object, DWORD id);

  std::shared_ptr<qzplat::ThreadObject> object_;
  std::thread thread_;
  int priority_ = THREAD_PRIORITY_NORMAL;
  UINT stackSize_ = 0;
};

// Null when proc is null or no thread can be started.
CWinThread* AfxBeginThread(AFX_THREADPROC proc, LPVOID param,
                           int priority = THREAD_PRIORITY_NORMAL, UINT stackSize = 0,
                           DWORD createFlags = 0, LPSECURITY_ATTRIBUTES attributes = nullptr);

// STILL_ACTIVE while the thread runs, then the procedure's result; FALSE for
// a handle that is not an open thread.
BOOL GetExitCodeThread(HANDLE thread, LPDWORD exitCode);
// A number for the calling thread, unique in the process.
DWORD GetCurrentThreadId();

namespace qzplat {
// The threads started by CreateThread whose procedure has not returned yet
// (a thread never resumed counts until its object is deleted). The host
// waits for none to be left before it reads the next line of a script.
int RunningThreadCount();
}  // namespace qzplat
