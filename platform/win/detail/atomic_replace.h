// Writes a file beside its target and renames it over the target, so that a
// failure half-way leaves the old file untouched (internal).
#pragma once
#include <sys/types.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/win/windef.h"

namespace qzplat::detail {

// `fill` writes the new contents to the open descriptor and returns
// ERROR_SUCCESS or a code. The new file gets `mode` (the old file's bits when
// not given, else 0644 less the umask). With noReplace an existing target is
// kept and ERROR_FILE_EXISTS returned, with no window between test and act.
// A directory or a read-only file is never replaced (ERROR_ACCESS_DENIED).
DWORD ReplaceAtomically(const std::string& target, const std::function<DWORD(int fd)>& fill,
                        std::optional<mode_t> mode = std::nullopt, bool noReplace = false);

// Renames without replacing; an existing target gives EEXIST in errno.
// Returns 0 or -1, as rename does.
int RenameNoReplace(const std::string& from, const std::string& to);

// Writes all of `bytes` to fd; ERROR_SUCCESS or the code.
DWORD WriteAll(int fd, std::string_view bytes);

}  // namespace qzplat::detail
