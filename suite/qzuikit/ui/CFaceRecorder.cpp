/*
 * Reads and writes one section of the settings file through the Windows profile functions, opening
 * nothing between calls, so a written value is there for the next read.
 */
#include "suite/qzuikit/ui/CFaceRecorder.h"

#include <vector>

#include "platform/win/profile.h"
#include "suite/qzshared/paths/qzcommon_file_content.h"
#include "suite/qzshared/paths/qzmfc_paths.h"

CFaceRecorder::CFaceRecorder(const CString& section) : section_(section) {}

CString CFaceRecorder::StoreFile() { return QzMfc::Fun::GetSysDataPath() + L"\\Userdata\\FaceRecorder.ini"; }

CString CFaceRecorder::GetValue(const CString& key, const CString& defaultValue, int maxLength) const {
  // The buffer needs room for at least the terminator; a length of 0 or less thus yields an empty
  // text.
  if (maxLength < 1) maxLength = 1;
  std::vector<wchar_t> buffer(static_cast<std::size_t>(maxLength), L'\0');
  GetPrivateProfileStringW(section_, key, defaultValue, buffer.data(), static_cast<DWORD>(maxLength), StoreFile());
  return CString(buffer.data());
}

BOOL CFaceRecorder::WriteValue(const CString& key, const CString& value) const {
  // The profile function creates a missing file but not a missing folder.
  QzMfc::Fun::CreateFolderPath(QzMfc::Fun::GetSysDataPath() + L"\\Userdata");
  return WritePrivateProfileStringW(section_, key, value, StoreFile());
}
