// FindFirstFileW, FindNextFileW and FindClose over a listing taken whole.
#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/text/wide_case.h"
#include "platform/win/detail/os_error.h"
#include "platform/win/detail/wildcard.h"
#include "platform/win/fileapi.h"
#include "platform/win/path_map.h"
#include "platform/win/winerror.h"

namespace {

// A snapshot of one search: List fills and sorts `entries` once, and `next` is the index of the
// entry to hand out next. Changes made in the directory afterwards do not show up in a running
// search.
struct Listing {
  std::vector<WIN32_FIND_DATAW> entries;
  std::size_t next = 0;
};

// Guards the registry and also the `next` cursor of every listing in it. Both statics are built on
// first use, so they are ready even for a call made during static initialisation.
std::mutex& RegistryMutex() {
  static std::mutex m;
  return m;
}
// Owns the open listings. The key is the listing's own address, which doubles as the search
// handle, so erasing an entry frees the listing.
std::map<HANDLE, std::unique_ptr<Listing>>& Registry() {
  static std::map<HANDLE, std::unique_ptr<Listing>> r;
  return r;
}

FILETIME ToFileTime(const struct timespec& t) {
  // 100-nanosecond steps since 1601-01-01.
  constexpr long long kEpochDelta = 11644473600LL;
  // The Unix epoch itself gives 116444736000000000, stored as high 0x019DB1DE and low 0xD53E8000.
  const unsigned long long v =
      static_cast<unsigned long long>(t.tv_sec + kEpochDelta) * 10000000ULL + static_cast<unsigned long long>(t.tv_nsec / 100);
  return FILETIME{static_cast<DWORD>(v & 0xFFFFFFFFu), static_cast<DWORD>(v >> 32)};
}

WIN32_FIND_DATAW Describe(const std::wstring& name, const struct stat& st) {
  WIN32_FIND_DATAW d;
  // A file counts as read-only when its owner write bit is clear; a directory is never marked
  // read-only here.
  d.dwFileAttributes = S_ISDIR(st.st_mode) ? FILE_ATTRIBUTE_DIRECTORY
                                           : FILE_ATTRIBUTE_ARCHIVE | (st.st_mode & S_IWUSR ? 0 : FILE_ATTRIBUTE_READONLY);
  d.ftCreationTime = ToFileTime(st.st_ctim);
  d.ftLastAccessTime = ToFileTime(st.st_atim);
  d.ftLastWriteTime = ToFileTime(st.st_mtim);
  if (!S_ISDIR(st.st_mode)) {
    const auto size = static_cast<unsigned long long>(st.st_size);
    // A size is split into two 32-bit halves: 5368709120 bytes give high 1 and low 1073741824.
    d.nFileSizeHigh = static_cast<DWORD>(size >> 32);
    d.nFileSizeLow = static_cast<DWORD>(size & 0xFFFFFFFFu);
  }
  // Longer names are cut, which leaves room for the closing zero in `cFileName`.
  const std::size_t n = std::min<std::size_t>(name.size(), MAX_PATH - 1);
  std::copy_n(name.begin(), n, d.cFileName);
  d.cFileName[n] = L'\0';
  return d;
}

// The fallback to lstat keeps a link with a missing target visible, described by the link itself.
// When both calls fail, errno is the one from lstat.
bool StatEntry(const std::string& path, struct stat& st) {
  return ::stat(path.c_str(), &st) == 0 || ::lstat(path.c_str(), &st) == 0;
}

bool IsDots(const std::wstring& n) { return n == L"." || n == L".."; }

// The sort key: dots first, then the case-folded name, then the name itself.
bool Before(const WIN32_FIND_DATAW& a, const WIN32_FIND_DATAW& b) {
  const std::wstring na = a.cFileName, nb = b.cFileName;
  if (IsDots(na) != IsDots(nb)) return IsDots(na);
  std::wstring fa = na, fb = nb;
  for (auto& c : fa) c = qzplat::FoldCase(c);
  for (auto& c : fb) c = qzplat::FoldCase(c);
  // The exact name breaks ties between names that differ only in case, so "A.txt" comes before
  // "a.txt" whatever order readdir gave them in.
  return fa != fb ? fa < fb : na < nb;
}

DWORD List(const std::string& native, std::vector<WIN32_FIND_DATAW>& out) {
  const auto slash = native.find_last_of('/');
  const std::string dir = slash == std::string::npos ? "." : (slash == 0 ? "/" : native.substr(0, slash));
  const std::string prefix = slash == std::string::npos ? "" : native.substr(0, slash + 1);
  const std::wstring pattern = qzplat::WideFromNative(slash == std::string::npos ? native : native.substr(slash + 1));

  struct stat st {};
  // A name without wildcards needs no directory scan: one lookup gives the single entry.
  if (!qzplat::detail::HasWildcards(pattern)) {
    if (!StatEntry(native, st)) return qzplat::detail::ErrorFromErrno(errno, native);
    out.push_back(Describe(pattern, st));
    return ERROR_SUCCESS;
  }
  DIR* d = ::opendir(dir.c_str());
  if (!d) return errno == EACCES ? ERROR_ACCESS_DENIED : ERROR_PATH_NOT_FOUND;
  while (const dirent* e = ::readdir(d)) {
    const std::string raw = e->d_name;
    if (dir == "/" && (raw == "." || raw == "..")) continue;
    const std::wstring name = qzplat::WideFromNative(raw);
    if (!qzplat::detail::MatchesWildcard(name, pattern)) continue;
    // The path is built from the raw bytes, since `name` may have lost bytes that are not UTF-8.
    // An entry that disappears between readdir and this call is passed over.
    if (!StatEntry(prefix + raw, st)) continue;
    out.push_back(Describe(name, st));
  }
  ::closedir(d);
  // Success therefore implies at least one entry, which FindFirstFileW relies on when it takes the
  // first without a check.
  if (out.empty()) return ERROR_FILE_NOT_FOUND;
  std::sort(out.begin(), out.end(), Before);
  return ERROR_SUCCESS;
}

}  // namespace

HANDLE FindFirstFileW(LPCWSTR pattern, LPWIN32_FIND_DATAW data) {
  if (!pattern || !data) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return INVALID_HANDLE_VALUE;
  }
  const std::wstring_view text(pattern);
  // This test has to come before MapPath, which drops a trailing separator and would turn "dir\"
  // into a search for "dir".
  if (!text.empty() && (text.back() == L'\\' || text.back() == L'/')) {
    SetLastError(ERROR_FILE_NOT_FOUND);
    return INVALID_HANDLE_VALUE;
  }
  std::string native;
  DWORD rc = qzplat::MapPath(text, native, qzplat::PathKind::Pattern);
  auto listing = std::make_unique<Listing>();
  if (rc == ERROR_SUCCESS) rc = List(native, listing->entries);
  if (rc != ERROR_SUCCESS) {
    SetLastError(rc);
    return INVALID_HANDLE_VALUE;
  }
  *data = listing->entries[listing->next++];
  // The address is taken before the move; ownership then passes to the registry while the object
  // stays where it is.
  HANDLE h = listing.get();
  {
    std::lock_guard<std::mutex> lock(RegistryMutex());
    Registry()[h] = std::move(listing);
  }
  SetLastError(ERROR_SUCCESS);
  return h;
}

BOOL FindNextFileW(HANDLE find, LPWIN32_FIND_DATAW data) {
  // Held until the entry is copied, so that FindClose on another thread cannot free the listing in
  // the middle.
  std::lock_guard<std::mutex> lock(RegistryMutex());
  const auto it = Registry().find(find);
  if (it == Registry().end() || !data) return qzplat::detail::Fail(ERROR_INVALID_HANDLE);
  Listing& l = *it->second;
  // The end is not sticky state: the cursor stays put, each further call fails the same way, and
  // the handle lives on until FindClose.
  if (l.next >= l.entries.size()) return qzplat::detail::Fail(ERROR_NO_MORE_FILES);
  *data = l.entries[l.next++];
  return qzplat::detail::Succeed();
}

BOOL FindClose(HANDLE find) {
  std::lock_guard<std::mutex> lock(RegistryMutex());
  if (Registry().erase(find) == 0) return qzplat::detail::Fail(ERROR_INVALID_HANDLE);
  return qzplat::detail::Succeed();
}
