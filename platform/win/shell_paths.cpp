/*
 * Answers questions about paths from their file attributes and creates directories together with
 * their missing parents. SHCreateDirectoryExW reports its outcome twice through Result, as return
 * value and as last error.
 */
#include "platform/win/shell_paths.h"

#include <sys/stat.h>

#include <cerrno>

#include "platform/win/detail/os_error.h"
#include "platform/win/path_map.h"
#include "platform/win/winerror.h"

BOOL PathFileExistsW(LPCWSTR path) {
  return GetFileAttributesW(path) != INVALID_FILE_ATTRIBUTES;
}

BOOL PathIsDirectoryW(LPCWSTR path) {
  const DWORD a = GetFileAttributesW(path);
  // The result is the attribute bit and not 1, so compare it with zero and not with TRUE.
  return a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_DIRECTORY) ? FILE_ATTRIBUTE_DIRECTORY : FALSE;
}

namespace {

int Result(int code) {
  SetLastError(static_cast<DWORD>(code));
  return code;
}

}  // namespace

int SHCreateDirectoryExW(HWND, LPCWSTR path, const SECURITY_ATTRIBUTES*) {
  if (!path) return Result(ERROR_BAD_PATHNAME);
  std::string native;
  if (const DWORD rc = qzplat::MapPath(path, native)) return Result(static_cast<int>(rc));
  if (native.empty() || native[0] != '/') return Result(ERROR_BAD_PATHNAME);

  struct stat st {};
  if (::stat(native.c_str(), &st) == 0)
    return Result(S_ISDIR(st.st_mode) ? ERROR_ALREADY_EXISTS : ERROR_FILE_EXISTS);

  // Each level from the top down; the ones that exist are passed over.
  for (std::size_t slash = native.find('/', 1);; slash = native.find('/', slash + 1)) {
    // For "/a/b" the levels are "/a" and "/a/b". At the end `slash` is npos, which makes substr
    // return the whole path.
    const std::string level = native.substr(0, slash);
    if (::mkdir(level.c_str(), 0777) != 0) {
      const int err = errno;
      if (err != EEXIST) {
        if (err == ENOENT || err == ENOTDIR) return Result(ERROR_PATH_NOT_FOUND);
        return Result(static_cast<int>(qzplat::detail::ErrorFromErrno(err, level)));
      }
      // mkdir also reports EEXIST for a plain file in the way. A directory that someone else
      // created in the meantime passes, even at the last level.
      if (!qzplat::detail::IsDirectory(level)) return Result(ERROR_PATH_NOT_FOUND);
    }
    if (slash == std::string::npos) break;
  }
  return Result(ERROR_SUCCESS);
}

int SHCreateDirectory(HWND window, LPCWSTR path) { return SHCreateDirectoryExW(window, path, nullptr); }
