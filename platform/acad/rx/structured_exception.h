// The target's structured exceptions, modelled in C++.
//
// On the target a hardware fault (an access violation, a division by zero)
// raises a structured exception that an exception filter sees before any
// unwinding; a C++ throw is one of them too. Here a fault is a HostFault
// thrown by the code that detects it, and a frame that installs a filter
// (RunWithExceptionFilter) routes HostFault and every C++ exception through
// that filter. HostFault deliberately does not derive from std::exception,
// so a catch of std::exception does not swallow it, as on the target.
#pragma once
#include <functional>
#include <string>

#include "platform/win/windef.h"

// Exception codes the records carry.
constexpr DWORD EXCEPTION_ACCESS_VIOLATION = 0xC0000005;
constexpr DWORD EXCEPTION_ARRAY_BOUNDS_EXCEEDED = 0xC000008C;
constexpr DWORD EXCEPTION_INT_DIVIDE_BY_ZERO = 0xC0000094;
constexpr DWORD EXCEPTION_STACK_OVERFLOW = 0xC00000FD;
// The code under which the target raises a C++ throw.
constexpr DWORD EXCEPTION_CPLUSPLUS = 0xE06D7363;

// Verdicts of an exception filter.
constexpr int EXCEPTION_EXECUTE_HANDLER = 1;
constexpr int EXCEPTION_CONTINUE_SEARCH = 0;
constexpr int EXCEPTION_CONTINUE_EXECUTION = -1;

struct EXCEPTION_RECORD {
  DWORD ExceptionCode = 0;
  DWORD ExceptionFlags = 0;
  EXCEPTION_RECORD* ExceptionRecord = nullptr;
  void* ExceptionAddress = nullptr;
};

// What the exception was, in words (the fault's own text, or the C++
// exception's what()); the context record of this model.
struct FAULT_CONTEXT {
  std::wstring Description;
};

struct EXCEPTION_POINTERS {
  EXCEPTION_RECORD* ExceptionRecord = nullptr;
  FAULT_CONTEXT* ContextRecord = nullptr;
};
using PEXCEPTION_POINTERS = EXCEPTION_POINTERS*;

namespace qzplat {

class HostFault {
 public:
  explicit HostFault(DWORD code, std::wstring description = L"")
      : code_(code), description_(std::move(description)) {}
  DWORD Code() const { return code_; }
  const std::wstring& Description() const { return description_; }

 private:
  DWORD code_;
  std::wstring description_;
};

// The name of an exception code ("访问冲突" ...), for notes on the command line.
std::wstring ExceptionCodeText(DWORD code);

// Runs body as inside __try with filter as the __except expression.
// Returns true when body ended normally, false when the filter chose
// EXCEPTION_EXECUTE_HANDLER (the handler is the caller's code after the
// call). For EXCEPTION_CONTINUE_SEARCH the exception goes on to the next
// frame; EXCEPTION_CONTINUE_EXECUTION cannot resume a C++ frame, so it goes
// on as well.
bool RunWithExceptionFilter(const std::function<void()>& body,
                            const std::function<int(EXCEPTION_POINTERS*)>& filter);

}  // namespace qzplat
