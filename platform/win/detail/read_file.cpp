/*
 * Reads in blocks of 64 KiB until read reports the end, so the size from fstat plays no part.
 */
#include "platform/win/detail/read_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/win/detail/os_error.h"
#include "platform/win/winerror.h"

namespace qzplat::detail {

DWORD ReadWholeFile(const std::string& native, std::string& bytes) {
  bytes.clear();
  const int fd = ::open(native.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return ErrorFromErrno(errno, native);
  struct stat st {};
  DWORD rc = ERROR_SUCCESS;
  // open succeeds on a directory when only reading is asked for, so the type is tested on the
  // descriptor.
  if (::fstat(fd, &st) != 0) rc = ErrorFromErrno(errno, native);
  else if (S_ISDIR(st.st_mode)) rc = ERROR_ACCESS_DENIED;
  char buf[1 << 16];
  while (rc == ERROR_SUCCESS) {
    const ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0) {
      if (errno == EINTR) continue;
      rc = ErrorFromErrno(errno, native);
    } else if (n == 0) {
      break;
    } else {
      bytes.append(buf, static_cast<std::size_t>(n));
    }
  }
  ::close(fd);
  // A read that fails midway leaves no partial contents with the caller.
  if (rc != ERROR_SUCCESS) bytes.clear();
  return rc;
}

}  // namespace qzplat::detail
