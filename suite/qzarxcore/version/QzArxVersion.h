// The suite's record of its modules' builds: each module reports its build
// date and time at load; the record is kept by the module's file name.
#pragma once
#include <optional>
#include <string>

#include "platform/win/windef.h"

namespace QzFun::oth {

// date "Mmm dd yyyy", time "hh:mm:ss", as the compiler's date macros write
// them. False for a module the process did not load.
bool QzArxVersion(HINSTANCE module, const wchar_t* date, const wchar_t* time);

struct ArxBuild {
  std::wstring date;
  std::wstring time;
};
// The build a module reported, by its file name (no folder).
std::optional<ArxBuild> GetArxVersion(const std::wstring& moduleFileName);

}  // namespace QzFun::oth
