// The suite's crash guard of the commands. A command's exception filter
// hands it the exception and a rescue routine; the guard notes the fault on
// the command line, runs the rescue (which saves a recovery copy of the
// current drawing) and answers the filter's verdict.
#pragma once
#include <functional>

#include "platform/acad/rx/structured_exception.h"
#include "platform/win/windef.h"

class CQZTryCatch {
 public:
  using RescueRoutine = std::function<void()>;

  static CQZTryCatch* Instance();

  // The verdict for the filter: EXCEPTION_EXECUTE_HANDLER unless a test
  // chose another. A rescue that fails is noted and does not escape.
  int ExceptFun(EXCEPTION_POINTERS* info, const RescueRoutine& rescue);

  // What the guard has seen (tests and the host's diagnostics).
  int HandledCount() const { return handled_; }
  DWORD LastExceptionCode() const { return lastCode_; }
  void ResetCounters() { handled_ = 0; lastCode_ = 0; }
  // The verdict ExceptFun answers from now on.
  void SetVerdict(int verdict) { verdict_ = verdict; }

 private:
  CQZTryCatch() = default;
  int handled_ = 0;
  DWORD lastCode_ = 0;
  int verdict_ = EXCEPTION_EXECUTE_HANDLER;
};
