/*
 * Turns a Windows path into a native one in two passes. MapPath first checks and rewrites the
 * characters without touching the disk; ResolveCase then compares the pieces with the file system
 * and takes over existing spellings. Nothing is cached, so the result reflects the tree at the
 * moment of the call.
 */
#include "platform/win/path_map.h"

#include <filesystem>
#include <system_error>

#include "platform/text/encoding.h"
#include "platform/text/wide_case.h"
#include "platform/win/winerror.h"

namespace qzplat {
namespace {

bool IsSeparator(wchar_t c) { return c == L'\\' || c == L'/'; }
bool IsAsciiLetter(wchar_t c) { return (c >= L'A' && c <= L'Z') || (c >= L'a' && c <= L'z'); }
bool IsForbidden(wchar_t c) {
  return c < 0x20 || c == L'<' || c == L'>' || c == L':' || c == L'"' || c == L'|';
}
bool IsWildcard(wchar_t c) { return c == L'*' || c == L'?'; }

namespace fs = std::filesystem;

// Links are not followed, so a link with a missing target exists. An error, such as a folder that
// may not be searched, reads as "does not exist" instead of throwing.
bool Exists(const fs::path& p) {
  std::error_code ec;
  return fs::exists(fs::symlink_status(p, ec));
}

bool SameIgnoringCase(const std::wstring& a, const std::wstring& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (FoldCase(a[i]) != FoldCase(b[i])) return false;
  return true;
}

// The entry of dir whose name equals name regardless of case, or empty.
std::string FindIgnoringCase(const std::string& dir, const std::string& name) {
  std::error_code ec;
  const std::wstring wanted = Utf8ToWide(name);
  fs::directory_iterator it(dir.empty() ? fs::path(".") : fs::path(dir), ec), end;
  // When several entries differ only in case, the first one the directory yields wins, and that
  // order is unspecified.
  for (; !ec && it != end; it.increment(ec)) {
    const std::string entry = it->path().filename().string();
    if (SameIgnoringCase(Utf8ToWide(entry), wanted)) return entry;
  }
  return {};
}

// The target's file names ignore case: a piece missing in its exact spelling
// is looked up regardless of case, so "\SysData\x.ini" and "\sysdata\y.ini"
// meet in one folder. The last piece of a pattern is left to the search.
std::string ResolveCase(const std::string& path, PathKind kind) {
  if (path.empty() || Exists(path)) return path;
  // A relative path starts from an empty parent, which FindIgnoringCase reads as ".".
  std::string resolved = path.front() == '/' ? "/" : "";
  std::size_t start = resolved.size();
  bool searching = true;
  while (start <= path.size()) {
    std::size_t end = path.find('/', start);
    if (end == std::string::npos) end = path.size();
    std::string piece = path.substr(start, end - start);
    const bool last = end == path.size();
    if (!piece.empty()) {
      const std::string parent = resolved;
      std::string next = resolved.empty() || resolved.back() == '/' ? resolved + piece : resolved + "/" + piece;
      // With "/Data/Sub" on disk, "/data/sub/new.ini" becomes "/Data/Sub/new.ini": two pieces take
      // the existing spelling and the last finds no match. After the first piece without a match
      // the search stops, as nothing can exist below it, and the rest is appended as given.
      if (searching && !(last && kind == PathKind::Pattern) && piece != "." && piece != ".." && !Exists(next)) {
        const std::string found = FindIgnoringCase(parent, piece);
        if (found.empty()) searching = false;
        else next = (parent.empty() || parent.back() == '/' ? parent : parent + "/") + found;
      }
      resolved = std::move(next);
    }
    start = end + 1;
  }
  return resolved;
}

}  // namespace

// `native` is cleared first and filled only at the end, so a refused path leaves it empty.
DWORD MapPath(std::wstring_view path, std::string& native, PathKind kind) {
  native.clear();
  if (path.empty()) return ERROR_PATH_NOT_FOUND;
  if (path.size() >= 2 && IsAsciiLetter(path[0]) && path[1] == L':') return ERROR_INVALID_DRIVE;

  std::size_t lastPiece = 0;  // where the last piece starts in `path`
  for (std::size_t i = 0; i < path.size(); ++i)
    if (IsSeparator(path[i])) lastPiece = i + 1;

  std::wstring mapped;
  mapped.reserve(path.size());
  for (std::size_t i = 0; i < path.size(); ++i) {
    const wchar_t c = path[i];
    if (IsSeparator(c)) {
      if (mapped.empty() || mapped.back() != L'/') mapped += L'/';
      continue;
    }
    if (IsForbidden(c)) return ERROR_INVALID_NAME;
    // In "a*\b" the last piece starts at 3 and the star at 1 is refused; in "dir\*.ini" both are
    // at 4 and it passes.
    if (IsWildcard(c) && (kind != PathKind::Pattern || i < lastPiece)) return ERROR_INVALID_NAME;
    mapped += c;
  }
  if (mapped.size() > 1 && mapped.back() == L'/') mapped.pop_back();
  native = ResolveCase(WideToUtf8(mapped), kind);
  return ERROR_SUCCESS;
}

std::optional<std::string> NativePath(std::wstring_view path) {
  std::string native;
  if (MapPath(path, native) != ERROR_SUCCESS) return std::nullopt;
  return native;
}

std::wstring WideFromNative(std::string_view native) { return Utf8ToWide(native); }

}  // namespace qzplat
