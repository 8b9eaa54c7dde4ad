#include "platform/win/path_map.h"

#include "platform/text/encoding.h"
#include "platform/win/winerror.h"

namespace qzplat {
namespace {

bool IsSeparator(wchar_t c) { return c == L'\\' || c == L'/'; }
bool IsAsciiLetter(wchar_t c) { return (c >= L'A' && c <= L'Z') || (c >= L'a' && c <= L'z'); }
bool IsForbidden(wchar_t c) {
  return c < 0x20 || c == L'<' || c == L'>' || c == L':' || c == L'"' || c == L'|';
}
bool IsWildcard(wchar_t c) { return c == L'*' || c == L'?'; }

}  // namespace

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
    if (IsWildcard(c) && (kind != PathKind::Pattern || i < lastPiece)) return ERROR_INVALID_NAME;
    mapped += c;
  }
  if (mapped.size() > 1 && mapped.back() == L'/') mapped.pop_back();
  native = WideToUtf8(mapped);
  return ERROR_SUCCESS;
}

std::optional<std::string> NativePath(std::wstring_view path) {
  std::string native;
  if (MapPath(path, native) != ERROR_SUCCESS) return std::nullopt;
  return native;
}

std::wstring WideFromNative(std::string_view native) { return Utf8ToWide(native); }

}  // namespace qzplat
