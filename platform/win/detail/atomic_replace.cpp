/*
 * Puts new contents under a name by way of a temporary file in the same directory.
 * ReplaceAtomically checks the old target, lets the caller's fill write the temporary, then sets
 * the mode, syncs, closes and renames. The first failure skips the later steps except closing and
 * removing the temporary.
 */
#include "platform/win/detail/atomic_replace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <vector>

#include "platform/win/detail/os_error.h"
#include "platform/win/winerror.h"

namespace qzplat::detail {

DWORD WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return ErrorFromErrno(errno, std::string());
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return ERROR_SUCCESS;
}

namespace {
mode_t DefaultMode() {
  // The umask can only be read by setting it, so it is put back at once. With 027 the result is
  // 0644 & ~027 = 0640.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0644 & ~mask;
}
}  // namespace

int RenameNoReplace(const std::string& from, const std::string& to) {
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
  // These two codes can mean that the flag is not supported; other failures, EEXIST included, go
  // back to the caller.
  if (errno != EINVAL && errno != ENOSYS) return -1;
  // A file system without the flag: a hard link fails on an existing name too.
  if (::link(from.c_str(), to.c_str()) != 0) return -1;
  ::unlink(from.c_str());
  return 0;
}

DWORD ReplaceAtomically(const std::string& target, const std::function<DWORD(int fd)>& fill,
                        std::optional<mode_t> mode, bool noReplace) {
  struct stat old {};
  const bool hadOld = ::stat(target.c_str(), &old) == 0;
  // A directory, or a file marked read-only, is not replaced, as on the target.
  if (hadOld && noReplace) return ERROR_FILE_EXISTS;
  if (hadOld && (S_ISDIR(old.st_mode) || !(old.st_mode & S_IWUSR))) return ERROR_ACCESS_DENIED;
  if (!mode) mode = hadOld ? (old.st_mode & 07777) : DefaultMode();

  std::string tmpl = target + ".XXXXXX";
  std::vector<char> name(tmpl.begin(), tmpl.end());
  name.push_back('\0');
  // mkstemp fills in the X characters in place, hence the writable buffer, and creates the file as
  // 0600, hence the fchmod later.
  const int fd = ::mkstemp(name.data());
  if (fd < 0) return ErrorFromErrno(errno, target);
  const std::string temp(name.data());

  DWORD rc = fill(fd);
  if (rc == ERROR_SUCCESS && ::fchmod(fd, *mode) != 0) rc = ErrorFromErrno(errno, target);
  if (rc == ERROR_SUCCESS && ::fsync(fd) != 0) rc = ErrorFromErrno(errno, target);
  // close stands first in the condition so that the descriptor is released after a failure too,
  // while an earlier code is kept.
  if (::close(fd) != 0 && rc == ERROR_SUCCESS) rc = ErrorFromErrno(errno, target);
  if (rc == ERROR_SUCCESS) {
    const int moved = noReplace ? RenameNoReplace(temp, target) : ::rename(temp.c_str(), target.c_str());
    // ErrorFromErrno would turn EEXIST into ERROR_ALREADY_EXISTS.
    if (moved != 0) rc = errno == EEXIST ? ERROR_FILE_EXISTS : ErrorFromErrno(errno, target);
  }
  if (rc != ERROR_SUCCESS) ::unlink(temp.c_str());
  return rc;
}

}  // namespace qzplat::detail
