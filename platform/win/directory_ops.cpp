// CreateDirectoryW and RemoveDirectoryW.
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/win/detail/os_error.h"
#include "platform/win/fileapi.h"
#include "platform/win/path_map.h"
#include "platform/win/winerror.h"

using qzplat::detail::Fail;
using qzplat::detail::Succeed;

BOOL CreateDirectoryW(LPCWSTR path, LPSECURITY_ATTRIBUTES) {
  if (!path) return Fail(ERROR_INVALID_PARAMETER);
  std::string native;
  if (const DWORD rc = qzplat::MapPath(path, native)) return Fail(rc);
  // The umask still takes bits from 0777: with 022 the directory gets 0755.
  if (::mkdir(native.c_str(), 0777) == 0) return Succeed();
  // A missing parent is a missing path, never a missing file.
  if (errno == ENOENT) return Fail(ERROR_PATH_NOT_FOUND);
  return Fail(qzplat::detail::ErrorFromErrno(errno, native));
}

BOOL RemoveDirectoryW(LPCWSTR path) {
  if (!path) return Fail(ERROR_INVALID_PARAMETER);
  std::string native;
  if (const DWORD rc = qzplat::MapPath(path, native)) return Fail(rc);
  if (::rmdir(native.c_str()) == 0) return Succeed();
  // Exists and IsDirectory below may overwrite errno.
  const int err = errno;
  // ENOTDIR has two causes. When the name itself is a file, stat finds it and the code is
  // ERROR_DIRECTORY; for "file/sub" stat fails, and ErrorFromErrno gives ERROR_PATH_NOT_FOUND.
  if (err == ENOTDIR && qzplat::detail::Exists(native) && !qzplat::detail::IsDirectory(native))
    return Fail(ERROR_DIRECTORY);
  // rmdir may report a directory with entries as EEXIST, which ErrorFromErrno would read as
  // ERROR_ALREADY_EXISTS.
  if (err == EEXIST) return Fail(ERROR_DIR_NOT_EMPTY);
  return Fail(qzplat::detail::ErrorFromErrno(err, native));
}
