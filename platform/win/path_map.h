// The module writes Windows paths ("\" separators, pieces glued together such
// as GetSysDataPath() + "\sysdata\CloudCheckConfig.ini"). Every file function
// of this folder maps them onto the native tree through MapPath:
// - "\" and "/" both separate; doubled separators collapse into one, and a
//   trailing separator is dropped (the root stays "/");
// - a drive letter ("C:") has no place on this tree and is refused with
//   ERROR_INVALID_DRIVE;
// - characters that no Windows name may hold (< > : " | and control
//   characters) are refused with ERROR_INVALID_NAME; "*" and "?" only in the
//   last piece of a search pattern;
// - names are matched regardless of case, as on the target: a piece that is
//   missing in its exact spelling takes the spelling of an existing entry
//   that differs only in case; new names keep the case they are given;
// - the native path is UTF-8.
#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "platform/win/windef.h"

namespace qzplat {

enum class PathKind {
  Name,     // a file or directory
  Pattern,  // a search pattern: wildcards allowed in the last piece
};

// ERROR_SUCCESS with the native path in `native`, or the error code.
DWORD MapPath(std::wstring_view path, std::string& native, PathKind kind = PathKind::Name);

// For code that hands a module path to a native library (SQLite, expat ...):
// the native path, or nothing when MapPath refuses it.
std::optional<std::string> NativePath(std::wstring_view path);

// A native path (UTF-8) as text; bytes that are not UTF-8 become U+FFFD.
std::wstring WideFromNative(std::string_view native);

}  // namespace qzplat
