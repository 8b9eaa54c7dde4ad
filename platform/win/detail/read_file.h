// Reads a whole file (internal).
#pragma once
#include <string>

#include "platform/win/windef.h"

namespace qzplat::detail {

// ERROR_SUCCESS with the bytes, or the code (a directory gives ERROR_ACCESS_DENIED).
DWORD ReadWholeFile(const std::string& native, std::string& bytes);

}  // namespace qzplat::detail
