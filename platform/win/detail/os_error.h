// How native failures read as the system's error codes (internal to the
// file functions of this folder).
#pragma once
#include <string>

#include "platform/win/windef.h"

namespace qzplat::detail {

// The code for errno `err` met while working on `native`. A missing name
// reads as ERROR_FILE_NOT_FOUND when its directory exists and as
// ERROR_PATH_NOT_FOUND when it does not, as on the target.
DWORD ErrorFromErrno(int err, const std::string& native);

// Sets the last error and returns FALSE, for one-line failure returns.
BOOL Fail(DWORD code);
// Sets ERROR_SUCCESS and returns TRUE.
BOOL Succeed();

bool IsDirectory(const std::string& native);
bool Exists(const std::string& native);
// The directory part of a native path ("." for a bare name).
std::string ParentOf(const std::string& native);

}  // namespace qzplat::detail
