// DeleteFileW, CopyFileW, MoveFileExW and GetFileAttributesW.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "platform/win/detail/atomic_replace.h"
#include "platform/win/detail/os_error.h"
#include "platform/win/fileapi.h"
#include "platform/win/path_map.h"
#include "platform/win/winerror.h"

using qzplat::detail::ErrorFromErrno;
using qzplat::detail::Fail;
using qzplat::detail::Succeed;

namespace {

// On false, rc holds the code to report, so callers can join two calls with || and pass on the
// code of the one that failed.
bool Map(LPCWSTR path, std::string& native, DWORD& rc) {
  if (!path) {
    rc = ERROR_INVALID_PARAMETER;
    return false;
  }
  rc = qzplat::MapPath(path, native);
  return rc == ERROR_SUCCESS;
}

// Only the owner's write bit counts: 0444 is read-only, 0200 is not. A directory gives false
// whatever its bits, so callers test for directories separately.
bool ReadOnly(const struct stat& st) { return !S_ISDIR(st.st_mode) && !(st.st_mode & S_IWUSR); }

// Copies an open source into the target; the target is replaced only whole.
DWORD CopyOpenFile(int src, const struct stat& st, const std::string& target, bool noReplace) {
  return qzplat::detail::ReplaceAtomically(
      target,
      [&](int dst) -> DWORD {
        char buf[1 << 16];
        for (;;) {
          const ssize_t n = ::read(src, buf, sizeof buf);
          if (n < 0) {
            if (errno == EINTR) continue;
            return ErrorFromErrno(errno, target);
          }
          if (n == 0) break;
          if (const DWORD rc = qzplat::detail::WriteAll(dst, std::string_view(buf, static_cast<std::size_t>(n))))
            return rc;
        }
        // The times are set after the last write, since a write would move the modification time
        // again. A failure here does not fail the copy.
        const struct timespec times[2] = {st.st_atim, st.st_mtim};
        ::futimens(dst, times);
        return ERROR_SUCCESS;
      },
      st.st_mode & 07777, noReplace);
}

// Type, mode and times come from fstat on the open descriptor, so they belong to the very file
// whose bytes are copied, even if the name is given to another file meanwhile.
DWORD CopyNative(const std::string& from, const std::string& to, bool noReplace) {
  const int src = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
  if (src < 0) return ErrorFromErrno(errno, from);
  struct stat st {};
  DWORD rc = ERROR_SUCCESS;
  if (::fstat(src, &st) != 0) rc = ErrorFromErrno(errno, from);
  else if (S_ISDIR(st.st_mode)) rc = ERROR_ACCESS_DENIED;
  else rc = CopyOpenFile(src, st, to, noReplace);
  ::close(src);
  return rc;
}

}  // namespace

BOOL DeleteFileW(LPCWSTR path) {
  std::string native;
  DWORD rc;
  if (!Map(path, native, rc)) return Fail(rc);
  struct stat st {};
  // lstat looks at a link itself, to agree with unlink, which removes the link and not the file
  // behind it.
  if (::lstat(native.c_str(), &st) != 0) return Fail(ErrorFromErrno(errno, native));
  if (S_ISDIR(st.st_mode) || ReadOnly(st)) return Fail(ERROR_ACCESS_DENIED);
  if (::unlink(native.c_str()) != 0) return Fail(ErrorFromErrno(errno, native));
  return Succeed();
}

BOOL CopyFileW(LPCWSTR existing, LPCWSTR target, BOOL failIfExists) {
  std::string from, to;
  DWORD rc;
  if (!Map(existing, from, rc) || !Map(target, to, rc)) return Fail(rc);
  rc = CopyNative(from, to, failIfExists != FALSE);
  return rc == ERROR_SUCCESS ? Succeed() : Fail(rc);
}

// Tries a rename first and turns to copy and delete only when that fails with EXDEV.
BOOL MoveFileExW(LPCWSTR existing, LPCWSTR target, DWORD flags) {
  if (flags & MOVEFILE_DELAY_UNTIL_REBOOT) return Fail(ERROR_INVALID_PARAMETER);
  std::string from, to;
  DWORD rc;
  if (!Map(existing, from, rc) || !Map(target, to, rc)) return Fail(rc);
  struct stat src {};
  if (::lstat(from.c_str(), &src) != 0) return Fail(ErrorFromErrno(errno, from));
  struct stat dst {};
  const bool targetExists = ::lstat(to.c_str(), &dst) == 0;
  // Moving a file onto itself is no conflict: device and inode agree, so the checks below are
  // passed over and plain rename is used even without the replace flag.
  const bool sameFile = targetExists && src.st_dev == dst.st_dev && src.st_ino == dst.st_ino;
  if (targetExists && !sameFile) {
    if (!(flags & MOVEFILE_REPLACE_EXISTING)) return Fail(ERROR_ALREADY_EXISTS);
    if (S_ISDIR(dst.st_mode) || S_ISDIR(src.st_mode) || ReadOnly(dst)) return Fail(ERROR_ACCESS_DENIED);
  }
  const bool replace = (flags & MOVEFILE_REPLACE_EXISTING) || sameFile;
  // The lstat above only gives an early answer; a target that appears after it is still refused by
  // RenameNoReplace.
  const int moved = replace ? ::rename(from.c_str(), to.c_str()) : qzplat::detail::RenameNoReplace(from, to);
  if (moved == 0) return Succeed();
  const int err = errno;
  // ErrorFromErrno would turn ENOTEMPTY into ERROR_DIR_NOT_EMPTY, but for a move both codes mean
  // that the target is there.
  if (err == EEXIST || err == ENOTEMPTY) return Fail(ERROR_ALREADY_EXISTS);
  if (err != EXDEV) return Fail(ErrorFromErrno(err, to));
  if (!(flags & MOVEFILE_COPY_ALLOWED) || S_ISDIR(src.st_mode)) return Fail(ERROR_NOT_SAME_DEVICE);
  // The no-replace rule holds for the copy too. CopyNative reports a target that has appeared as
  // ERROR_FILE_EXISTS, which the next line changes to the code used for moves.
  rc = CopyNative(from, to, !replace);
  if (rc == ERROR_FILE_EXISTS) rc = ERROR_ALREADY_EXISTS;
  if (rc != ERROR_SUCCESS) return Fail(rc);
  // The source goes only after the copy is complete under its new name; if this step fails, both
  // files remain.
  if (::unlink(from.c_str()) != 0) return Fail(ErrorFromErrno(errno, from));
  return Succeed();
}

BOOL MoveFileW(LPCWSTR existing, LPCWSTR target) { return MoveFileExW(existing, target, MOVEFILE_COPY_ALLOWED); }

// stat follows links, so the answer describes what a link leads to.
DWORD GetFileAttributesW(LPCWSTR path) {
  std::string native;
  DWORD rc;
  if (!Map(path, native, rc)) {
    SetLastError(rc);
    return INVALID_FILE_ATTRIBUTES;
  }
  struct stat st {};
  if (::stat(native.c_str(), &st) != 0) {
    SetLastError(ErrorFromErrno(errno, native));
    return INVALID_FILE_ATTRIBUTES;
  }
  SetLastError(ERROR_SUCCESS);
  if (S_ISDIR(st.st_mode)) return FILE_ATTRIBUTE_DIRECTORY;
  // A file with mode 0444 gives 0x20 | 0x1 = 0x21.
  return FILE_ATTRIBUTE_ARCHIVE | (ReadOnly(st) ? FILE_ATTRIBUTE_READONLY : 0);
}
