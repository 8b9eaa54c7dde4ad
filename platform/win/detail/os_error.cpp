/*
 * Maps errno values to the system's codes and sets the last error for functions that return BOOL;
 * the path helpers let ErrorFromErrno tell a missing file from a missing directory.
 */
#include "platform/win/detail/os_error.h"

#include <sys/stat.h>

#include <cerrno>

#include "platform/win/winerror.h"

namespace qzplat::detail {

bool IsDirectory(const std::string& native) {
  struct stat st {};
  return ::stat(native.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// stat follows links, so a link whose target is gone counts as absent, as does a name whose lookup
// fails for another reason.
bool Exists(const std::string& native) {
  struct stat st {};
  return ::stat(native.c_str(), &st) == 0;
}

std::string ParentOf(const std::string& native) {
  const auto slash = native.find_last_of('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return native.substr(0, slash);
}

DWORD ErrorFromErrno(int err, const std::string& native) {
  switch (err) {
    case 0: return ERROR_SUCCESS;
    // For "/a/b.txt" the directory "/a" decides. This lookup may change errno, so a caller that
    // needs it afterwards must keep a copy.
    case ENOENT: return IsDirectory(ParentOf(native)) ? ERROR_FILE_NOT_FOUND : ERROR_PATH_NOT_FOUND;
    case ENOTDIR: return ERROR_PATH_NOT_FOUND;
    case EACCES: case EPERM: case EISDIR: return ERROR_ACCESS_DENIED;
    case EROFS: return ERROR_WRITE_PROTECT;
    // A caller that has to report ERROR_FILE_EXISTS must test for EEXIST before coming here.
    case EEXIST: return ERROR_ALREADY_EXISTS;
    case ENOTEMPTY: return ERROR_DIR_NOT_EMPTY;
    case ENOSPC: case EDQUOT: return ERROR_DISK_FULL;
    case ENAMETOOLONG: return ERROR_FILENAME_EXCED_RANGE;
    case EMFILE: case ENFILE: return ERROR_TOO_MANY_OPEN_FILES;
    case EBUSY: case ETXTBSY: return ERROR_SHARING_VIOLATION;
    case ELOOP: return ERROR_CANT_RESOLVE_FILENAME;
    case EXDEV: return ERROR_NOT_SAME_DEVICE;
    case EINVAL: return ERROR_INVALID_PARAMETER;
    case ENOMEM: return ERROR_NOT_ENOUGH_MEMORY;
    case EFBIG: return ERROR_FILE_TOO_LARGE;
    case EBADF: return ERROR_INVALID_HANDLE;
    default: return ERROR_GEN_FAILURE;
  }
}

BOOL Fail(DWORD code) {
  SetLastError(code);
  return FALSE;
}

BOOL Succeed() {
  SetLastError(ERROR_SUCCESS);
  return TRUE;
}

}  // namespace qzplat::detail
