// GetPrivateProfileStringW, GetPrivateProfileSectionNamesW, GetPrivateProfileIntW.
#include <algorithm>
#include <string>
#include <vector>

#include "platform/win/detail/ini_document.h"
#include "platform/win/detail/read_file.h"
#include "platform/win/path_map.h"
#include "platform/win/profile.h"
#include "platform/win/winerror.h"

namespace {

using qzplat::detail::IniDocument;

// The parsed file; a missing or unreadable file is an empty one.
IniDocument Load(LPCWSTR fileName) {
  std::string native, bytes;
  DWORD rc = fileName ? qzplat::MapPath(fileName, native) : ERROR_INVALID_PARAMETER;
  if (rc == ERROR_SUCCESS) rc = qzplat::detail::ReadWholeFile(native, bytes);
  // Stored on success too, which clears an older code. It must happen before the result is copied
  // out, because CopyValue and CopyList may replace it with ERROR_MORE_DATA.
  SetLastError(rc);
  return IniDocument::Parse(bytes);
}

DWORD CopyValue(const std::wstring& text, LPWSTR buffer, DWORD size) {
  if (!buffer || size == 0) return 0;
  // "hello" with size 4 stores "hel" and a zero and returns 3. The test for size 0 above keeps
  // `size - 1` from wrapping.
  const std::size_t n = std::min<std::size_t>(text.size(), size - 1);
  std::copy_n(text.begin(), n, buffer);
  buffer[n] = L'\0';
  if (n < text.size()) SetLastError(ERROR_MORE_DATA);
  return static_cast<DWORD>(n);
}

DWORD CopyList(const std::vector<std::wstring>& names, LPWSTR buffer, DWORD size) {
  if (!buffer || size == 0) return 0;
  std::wstring all;
  for (const auto& n : names) {
    all += n;
    all += L'\0';
  }
  // The names "a" and "bc" make 5 characters with their zeros, so size 6 holds the list and
  // returns 5. With size 5 the copy below keeps "a", a zero and "b", adds two zeros and returns 3.
  if (all.size() + 1 <= size) {
    std::copy(all.begin(), all.end(), buffer);
    buffer[all.size()] = L'\0';
    return static_cast<DWORD>(all.size());
  }
  // Cut short: as much as fits before two closing zeros.
  if (size < 2) {
    buffer[0] = L'\0';
    return 0;
  }
  std::copy_n(all.begin(), size - 2, buffer);
  buffer[size - 2] = L'\0';
  buffer[size - 1] = L'\0';
  SetLastError(ERROR_MORE_DATA);
  return size - 2;
}

std::wstring DefaultText(LPCWSTR defaultValue) {
  std::wstring d = defaultValue ? defaultValue : L"";
  while (!d.empty() && (d.back() == L' ' || d.back() == L'\t')) d.pop_back();
  return d;
}

}  // namespace

DWORD GetPrivateProfileStringW(LPCWSTR section, LPCWSTR key, LPCWSTR defaultValue, LPWSTR buffer,
                               DWORD size, LPCWSTR fileName) {
  const IniDocument doc = Load(fileName);
  // The section is tested first: when both names are NULL, the sections are listed.
  if (!section) return CopyList(doc.SectionNames(), buffer, size);
  if (!key) return CopyList(doc.KeyNames(section), buffer, size);
  const auto value = doc.Value(section, key);
  // The default stands in only for an absent key; a key with an empty value returns the empty
  // text.
  return CopyValue(value ? *value : DefaultText(defaultValue), buffer, size);
}

DWORD GetPrivateProfileSectionNamesW(LPWSTR buffer, DWORD size, LPCWSTR fileName) {
  return CopyList(Load(fileName).SectionNames(), buffer, size);
}

namespace {

// Blanks, a sign, then decimal digits, or hexadecimal ones after "0x", up to
// the first other character.
UINT LeadingInteger(const std::wstring& text) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == L' ' || text[i] == L'\t')) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == L'+' || text[i] == L'-')) negative = text[i++] == L'-';
  unsigned base = 10;
  // The prefix alone switches the base, so "0x" without digits gives 0.
  if (i + 1 < text.size() && text[i] == L'0' && (text[i + 1] == L'x' || text[i + 1] == L'X')) {
    base = 16;
    i += 2;
  }
  UINT v = 0;
  for (; i < text.size(); ++i) {
    // Text after the digits is ignored, so "12px" gives 12, while "abc" gives 0 and not the
    // caller's default.
    const wchar_t c = text[i];
    unsigned d;
    if (c >= L'0' && c <= L'9') d = static_cast<unsigned>(c - L'0');
    else if (base == 16 && c >= L'a' && c <= L'f') d = static_cast<unsigned>(c - L'a' + 10);
    else if (base == 16 && c >= L'A' && c <= L'F') d = static_cast<unsigned>(c - L'A' + 10);
    else break;
    v = v * base + d;  // wraps past 32 bits, as the target's does
  }
  // Negation is modulo 2^32: "-1" gives 4294967295, which reads as -1 again once converted to int.
  return negative ? 0u - v : v;
}

}  // namespace

UINT GetPrivateProfileIntW(LPCWSTR section, LPCWSTR key, int defaultValue, LPCWSTR fileName) {
  // A NULL name does not ask for a list here. The file is not read and the last error stays as it
  // was.
  if (!section || !key) return static_cast<UINT>(defaultValue);
  const auto value = Load(fileName).Value(section, key);
  if (!value || value->empty()) return static_cast<UINT>(defaultValue);
  return LeadingInteger(*value);
}
