// WritePrivateProfileStringW.
#include <mutex>
#include <string>
#include <string_view>

#include "platform/win/detail/atomic_replace.h"
#include "platform/win/detail/ini_document.h"
#include "platform/win/detail/os_error.h"
#include "platform/win/detail/read_file.h"
#include "platform/win/path_map.h"
#include "platform/win/profile.h"
#include "platform/win/winerror.h"

namespace {

using qzplat::detail::Fail;
using qzplat::detail::IniDocument;

bool HasLineBreak(std::wstring_view s) { return s.find_first_of(L"\r\n") != std::wstring_view::npos; }

// A text that would read back as something else, or split the line.
bool BreaksTheFile(LPCWSTR section, LPCWSTR key, LPCWSTR value) {
  // `section` must not be NULL, as a view cannot be built from a null pointer; the caller tests it
  // first.
  const std::wstring_view s(section);
  if (HasLineBreak(s) || s.find(L']') != std::wstring_view::npos) return true;
  if (key) {
    const std::wstring_view k(key);
    // Blanks around a key do not count when it is read, so a key such as "  ;x" would come back as
    // a comment.
    const auto first = k.find_first_not_of(L" \t");
    if (HasLineBreak(k) || k.find(L'=') != std::wstring_view::npos) return true;
    if (first != std::wstring_view::npos && (k[first] == L'[' || k[first] == L';')) return true;
  }
  return value && HasLineBreak(value);
}

// One writer at a time within the process: each write reads, edits and
// replaces the whole file.
std::mutex& WriteMutex() {
  static std::mutex m;
  return m;
}

}  // namespace

BOOL WritePrivateProfileStringW(LPCWSTR section, LPCWSTR key, LPCWSTR value, LPCWSTR fileName) {
  if (!section || !fileName || BreaksTheFile(section, key, value)) return Fail(ERROR_INVALID_PARAMETER);
  std::string native;
  if (const DWORD rc = qzplat::MapPath(fileName, native)) return Fail(rc);

  // Taken before the read, so that an edit by another thread cannot fall between reading and
  // replacing and be lost.
  std::lock_guard<std::mutex> lock(WriteMutex());
  std::string bytes;
  const DWORD readRc = qzplat::detail::ReadWholeFile(native, bytes);
  // A missing file starts as an empty document. Other read errors must stop here, or a file that
  // could not be read would be replaced by one holding just the new key.
  if (readRc != ERROR_SUCCESS && readRc != ERROR_FILE_NOT_FOUND) return Fail(readRc);

  IniDocument doc = IniDocument::Parse(bytes);
  // The key is tested before the value, so a NULL key removes the section even when a value is
  // given.
  const bool changed = !key ? doc.RemoveSection(section)
                       : !value ? doc.RemoveKey(section, key)
                                : doc.Set(section, key, value);
  if (!changed) return qzplat::detail::Succeed();

  std::string out;
  // The whole text is encoded before the replacement begins, so a failure here leaves the old file
  // untouched.
  if (!doc.Serialize(out)) return Fail(ERROR_NO_UNICODE_TRANSLATION);
  const DWORD rc = qzplat::detail::ReplaceAtomically(
      native, [&](int fd) { return qzplat::detail::WriteAll(fd, out); });
  return rc == ERROR_SUCCESS ? qzplat::detail::Succeed() : Fail(rc);
}
