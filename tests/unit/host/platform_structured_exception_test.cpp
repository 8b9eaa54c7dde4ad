#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/acad/rx/structured_exception.h"

namespace {

using qzplat::HostFault;
using qzplat::RunWithExceptionFilter;

struct FilterCase {
  int verdict;
  bool rethrown;
};

TEST(StructuredExceptionTest, TheFilterSeesFaultsAndCppExceptionsAndDecides) {
  const FilterCase cases[] = {
      {EXCEPTION_EXECUTE_HANDLER, false},
      {EXCEPTION_CONTINUE_SEARCH, true},
      {EXCEPTION_CONTINUE_EXECUTION, true},  // a C++ frame cannot resume
  };
  for (const FilterCase& c : cases) {
    for (int kind = 0; kind < 2; ++kind) {
      int calls = 0;
      DWORD code = 0;
      std::wstring description;
      const auto filter = [&](EXCEPTION_POINTERS* p) {
        ++calls;
        code = p->ExceptionRecord->ExceptionCode;
        description = p->ContextRecord->Description;
        return c.verdict;
      };
      const auto body = [kind] {
        if (kind == 0) throw HostFault(EXCEPTION_INT_DIVIDE_BY_ZERO, L"除数为零");
        throw std::runtime_error("bad");
      };
      bool rethrown = false;
      try {
        EXPECT_FALSE(RunWithExceptionFilter(body, filter));
      } catch (const HostFault&) {
        rethrown = true;
      } catch (const std::runtime_error&) {
        rethrown = true;
      }
      EXPECT_EQ(calls, 1);
      EXPECT_EQ(rethrown, c.rethrown) << c.verdict;
      EXPECT_EQ(code, kind == 0 ? EXCEPTION_INT_DIVIDE_BY_ZERO : EXCEPTION_CPLUSPLUS);
      EXPECT_EQ(description, kind == 0 ? L"除数为零" : L"bad");
    }
  }
}

TEST(StructuredExceptionTest, ANormalBodyNeverReachesTheFilter) {
  int calls = 0;
  EXPECT_TRUE(RunWithExceptionFilter([] {}, [&](EXCEPTION_POINTERS*) { return ++calls; }));
  EXPECT_EQ(calls, 0);
}

TEST(StructuredExceptionTest, AFaultIsNoStdException) {
  // Code that catches std::exception must not swallow a fault.
  bool sawFault = false;
  try {
    try {
      throw HostFault(EXCEPTION_ACCESS_VIOLATION);
    } catch (const std::exception&) {
    }
  } catch (const HostFault&) {
    sawFault = true;
  }
  EXPECT_TRUE(sawFault);
}

}  // namespace
