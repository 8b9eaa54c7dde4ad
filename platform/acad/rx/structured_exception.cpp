#include "platform/acad/rx/structured_exception.h"

#include <exception>

#include "platform/text/encoding.h"

namespace qzplat {
namespace {

// Runs the filter on a record of the exception; true when it asks to handle it here.
bool Filter(const std::function<int(EXCEPTION_POINTERS*)>& filter, DWORD code, std::wstring description) {
  EXCEPTION_RECORD record;
  record.ExceptionCode = code;
  FAULT_CONTEXT context{std::move(description)};
  EXCEPTION_POINTERS pointers{&record, &context};
  return filter && filter(&pointers) == EXCEPTION_EXECUTE_HANDLER;
}

}  // namespace

std::wstring ExceptionCodeText(DWORD code) {
  switch (code) {
    case EXCEPTION_ACCESS_VIOLATION: return L"访问冲突";
    case EXCEPTION_ARRAY_BOUNDS_EXCEEDED: return L"数组越界";
    case EXCEPTION_INT_DIVIDE_BY_ZERO: return L"整数除以零";
    case EXCEPTION_STACK_OVERFLOW: return L"栈溢出";
    case EXCEPTION_CPLUSPLUS: return L"C++ 异常";
    default: return L"未知异常";
  }
}

bool RunWithExceptionFilter(const std::function<void()>& body,
                            const std::function<int(EXCEPTION_POINTERS*)>& filter) {
  try {
    body();
    return true;
  } catch (const HostFault& fault) {
    if (Filter(filter, fault.Code(), fault.Description())) return false;
    throw;
  } catch (const std::exception& e) {
    if (Filter(filter, EXCEPTION_CPLUSPLUS, Utf8ToWide(e.what()))) return false;
    throw;
  } catch (...) {
    if (Filter(filter, EXCEPTION_CPLUSPLUS, L"")) return false;
    throw;
  }
}

}  // namespace qzplat
