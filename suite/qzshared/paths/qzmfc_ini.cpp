#include "suite/qzshared/paths/qzmfc_ini.h"

#include <vector>

#include "platform/win/profile.h"

namespace QzMfc::Fun {

namespace {

// The value or the default, however long the value is.
CString ReadProfile(const CString& section, const CString& key, const wchar_t* defaultValue, const CString& file) {
  std::vector<wchar_t> buffer(1024);
  for (;;) {
    const DWORD size = static_cast<DWORD>(buffer.size());
    const DWORD n = GetPrivateProfileStringW(section, key, defaultValue, buffer.data(), size, file);
    if (n + 1 < size || buffer.size() >= (1u << 24)) return CString(buffer.data(), static_cast<int>(n));
    buffer.resize(buffer.size() * 4);
  }
}

}  // namespace

BOOL ReadIniFileInfo(const CString& section, const CString& key, CString& value, const CString& file) {
  value.Empty();
  // Two different defaults tell a missing key from a value that equals one of them.
  for (const wchar_t* marker : {L"\x01", L"\x02"}) {
    const CString read = ReadProfile(section, key, marker, file);
    if (read != marker) {
      value = read;
      return TRUE;
    }
  }
  return FALSE;
}

}  // namespace QzMfc::Fun
