// GetTempPathW, GetTempFileNameW and GetModuleFileNameW.
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cwchar>
#include <map>
#include <mutex>
#include <random>
#include <string>

#include "platform/win/detail/os_error.h"
#include "platform/win/fileapi.h"
#include "platform/win/path_map.h"
#include "platform/win/winerror.h"

namespace {

// Copies text with its terminating zero when it fits; returns what the
// kernel's text getters return: the length, or the size needed.
DWORD CopyOut(const std::wstring& text, DWORD size, LPWSTR buffer) {
  // A null buffer and a short one get the same answer, the size with the terminating zero. For
  // "/tmp/", 5 characters, a size of 5 returns 6 and writes nothing; a size of 6 writes the text
  // and returns 5.
  if (!buffer || text.size() + 1 > size) return static_cast<DWORD>(text.size() + 1);
  std::copy(text.begin(), text.end(), buffer);
  buffer[text.size()] = L'\0';
  return static_cast<DWORD>(text.size());
}

// A static inside the function is built on the first call, so a module may register itself from
// another file's static initializer.
std::mutex& ModulesMutex() {
  static std::mutex m;
  return m;
}
// Hold ModulesMutex() for as long as the map or an iterator into it is in use.
std::map<HMODULE, std::wstring>& Modules() {
  static std::map<HMODULE, std::wstring> m;
  return m;
}

std::wstring ProgramPath() {
  char buf[4096];
  // readlink adds no terminating zero, so the text is bounded by n alone.
  const ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
  if (n <= 0) return std::wstring();
  return qzplat::WideFromNative(std::string_view(buf, static_cast<std::size_t>(n)));
}

}  // namespace

DWORD GetTempPathW(DWORD bufferLength, LPWSTR buffer) {
  const char* env = std::getenv("TMPDIR");
  // An empty TMPDIR counts as unset.
  std::wstring dir = qzplat::WideFromNative(env && *env ? env : "/tmp");
  if (dir.back() != L'/') dir += L'/';
  SetLastError(ERROR_SUCCESS);
  return CopyOut(dir, bufferLength, buffer);
}

UINT GetTempFileNameW(LPCWSTR dir, LPCWSTR prefix, UINT unique, LPWSTR tempFileName) {
  if (!dir || !tempFileName) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  std::wstring base = dir;
  if (!base.empty() && base.back() != L'/' && base.back() != L'\\') base += L'/';
  // Only the first three characters of the prefix count: "backup" gives "bac".
  const std::wstring pre = std::wstring(prefix ? prefix : L"").substr(0, 3);
  auto nameFor = [&](UINT n) {
    wchar_t hex[8];
    std::swprintf(hex, 8, L"%X", n & 0xFFFFu);
    return base + pre + hex + L".tmp";
  };
  auto give = [&](const std::wstring& name, UINT n) -> UINT {
    if (name.size() + 1 > MAX_PATH) {
      SetLastError(ERROR_FILENAME_EXCED_RANGE);
      return 0;
    }
    CopyOut(name, MAX_PATH, tempFileName);
    SetLastError(ERROR_SUCCESS);
    return n;
  };
  // A number chosen by the caller only forms the name; no file is looked for or created.
  if (unique != 0) return give(nameFor(unique), unique & 0xFFFFu);

  static std::mt19937 rng(std::random_device{}());
  static std::mutex rngMutex;
  for (int attempt = 0; attempt < 0x10000; ++attempt) {
    UINT n;
    {
      std::lock_guard<std::mutex> lock(rngMutex);
      // The remainder is 0 to 65534, so n is 1 to 65535: never 0, which means failure, and at most
      // four hex digits.
      n = static_cast<UINT>(rng() % 0xFFFFu) + 1;
    }
    const std::wstring name = nameFor(n);
    std::string native;
    if (const DWORD rc = qzplat::MapPath(name, native)) {
      SetLastError(rc);
      return 0;
    }
    // O_EXCL makes the creation itself the test for a free name, so two processes cannot both get
    // it. The empty file stays behind to hold the name.
    const int fd = ::open(native.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd >= 0) {
      ::close(fd);
      return give(name, n);
    }
    // Only a taken name is worth another number.
    if (errno != EEXIST) {
      SetLastError(qzplat::detail::ErrorFromErrno(errno, native));
      return 0;
    }
  }
  SetLastError(ERROR_FILE_EXISTS);
  return 0;
}

DWORD GetModuleFileNameW(HMODULE module, LPWSTR buffer, DWORD size) {
  std::wstring path;
  if (!module) {
    path = ProgramPath();
  } else {
    std::lock_guard<std::mutex> lock(ModulesMutex());
    const auto it = Modules().find(module);
    if (it != Modules().end()) path = it->second;
  }
  if (path.empty()) {
    SetLastError(ERROR_MOD_NOT_FOUND);
    return 0;
  }
  if (!buffer || size == 0) {
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return 0;
  }
  // Unlike CopyOut, this returns the buffer's size and not the size needed: "/opt/app" with size 5
  // gives "/opt" and returns 5.
  if (path.size() + 1 > size) {
    // Truncated and terminated, as on the target.
    std::copy_n(path.begin(), size - 1, buffer);
    buffer[size - 1] = L'\0';
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return size;
  }
  SetLastError(ERROR_SUCCESS);
  return CopyOut(path, size, buffer);
}

namespace qzplat {

void RegisterModuleFileName(HMODULE module, const wchar_t* path) {
  std::lock_guard<std::mutex> lock(ModulesMutex());
  // A second registration of the same module replaces the first.
  if (path) Modules()[module] = path;
  else Modules().erase(module);
}

}  // namespace qzplat
