#include "platform/acad/db/atomic_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <system_error>
#include <vector>

#include "platform/text/encoding.h"

namespace qzplat {
namespace fs = std::filesystem;

namespace {
std::atomic<SaveFault> g_fault{SaveFault::kNone};

std::wstring Describe(const char* what, const fs::path& p, int err) {
  std::string text(what);
  text.append(" ").append(p.string()).append(": ").append(std::strerror(err));
  return Utf8ToWide(text);
}

bool WriteAll(int fd, const char* data, std::size_t size) {
  while (size > 0) {
    const ssize_t n = ::write(fd, data, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

void SyncFolder(const fs::path& dir) {
  const int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd >= 0) {
    ::fsync(fd);
    ::close(fd);
  }
}
// ".<file name>.tmp-" and six characters: the temporaries of one file.
std::string TempPrefix(const fs::path& path) {
  std::string prefix(".");
  prefix.append(path.filename().string()).append(".tmp-");
  return prefix;
}

bool IsTempOf(const std::string& name, const std::string& prefix) {
  return name.size() == prefix.size() + 6 && name.compare(0, prefix.size(), prefix) == 0;
}
}  // namespace

void RemoveStaleTemporaries(const fs::path& path) {
  const std::string prefix = TempPrefix(path);
  const fs::path dir = path.parent_path().empty() ? fs::path(".") : path.parent_path();
  std::error_code ec;
  std::vector<fs::path> stale;
  for (const auto& entry : fs::directory_iterator(dir, ec))
    if (IsTempOf(entry.path().filename().string(), prefix)) stale.push_back(entry.path());
  for (const fs::path& temp : stale) {
    const int fd = ::open(temp.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) continue;
    // A save in progress holds its temporary locked; one that nobody holds
    // was left by a save that never finished.
    struct stat st {};
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) ::unlink(temp.c_str());
    ::close(fd);
  }
}

void SetSaveFault(SaveFault fault) { g_fault.store(fault); }
SaveFault CurrentSaveFault() { return g_fault.load(); }

Acad::ErrorStatus WriteFileAtomically(const fs::path& path, const std::string& bytes, bool keepBackup,
                                      std::wstring& message) {
  const SaveFault fault = g_fault.load();
  const fs::path dir = path.parent_path();
  // Built by appending: g++ 12 warns falsely (-Wrestrict) on "." + string at -O3.
  RemoveStaleTemporaries(path);
  const std::string tempName = TempPrefix(path) + "XXXXXX";
  std::string pattern = (dir / tempName).string();
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  const int fd = fault == SaveFault::kCreateTemp ? (errno = EACCES, -1) : ::mkstemp(name.data());
  if (fd < 0) {
    message = Describe("cannot create a temporary file beside", path, errno);
    return Acad::eFileAccessErr;
  }
  const fs::path temp(name.data());
  // Held until the rename, so that a cleaner never takes it for stale.
  ::flock(fd, LOCK_EX);
  auto giveUp = [&](const char* what, int err) {
    ::close(fd);
    ::unlink(temp.c_str());
    message = Describe(what, path, err);
    return Acad::eFileAccessErr;
  };
  if (fault == SaveFault::kWrite) {
    WriteAll(fd, bytes.data(), bytes.size() / 2);
    return giveUp("the disk filled while writing", ENOSPC);
  }
  if (!WriteAll(fd, bytes.data(), bytes.size())) return giveUp("cannot write", errno);
  if (fault == SaveFault::kFlush) return giveUp("cannot flush", EIO);
  if (::fsync(fd) != 0) return giveUp("cannot flush", errno);
  // Readable by others as a saved drawing normally is.
  ::fchmod(fd, 0644);
  std::error_code ec;
  if (keepBackup && fs::exists(path, ec)) {
    fs::path bak = path;
    bak.replace_extension(".bak");
    // A backup that cannot be made does not stop the save.
    fs::copy_file(path, bak, fs::copy_options::overwrite_existing, ec);
  }
  if (fault == SaveFault::kRename || ::rename(temp.c_str(), path.c_str()) != 0)
    return giveUp("cannot replace", fault == SaveFault::kRename ? EXDEV : errno);
  // The bytes are on disk already (fsync above); the close only drops the lock.
  ::close(fd);
  SyncFolder(dir);
  message.clear();
  return Acad::eOk;
}

}  // namespace qzplat
