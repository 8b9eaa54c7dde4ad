#include "suite/qzshared/paths/qzcommon_file_content.h"

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/text/encoding.h"
#include "platform/win/fileapi.h"
#include "platform/win/path_map.h"
#include "platform/win/winerror.h"

namespace qzcommon {

BOOL GetFileContent(const CString& path, CString& text) {
  text.Empty();
  const auto native = qzplat::NativePath(path.GetString());
  if (!native) return FALSE;
  std::ifstream in(*native, std::ios::binary);
  if (!in) return FALSE;
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return FALSE;
  if (bytes.size() >= 3 && bytes.compare(0, 3, "\xEF\xBB\xBF") == 0) bytes.erase(0, 3);
  const std::wstring utf8 = qzplat::Utf8ToWide(bytes);
  if (qzplat::WideToUtf8(utf8) == bytes) {  // valid UTF-8 reads back to the same bytes
    text = CString(utf8.c_str());
    return TRUE;
  }
  std::wstring wide;
  if (!qzplat::Cp936ToWide(bytes, wide)) return FALSE;
  text = CString(wide.c_str());
  return TRUE;
}

BOOL SaveFileContent(const CString& path, const CString& text) {
  const auto native = qzplat::NativePath(path.GetString());
  if (!native) return FALSE;
  const std::string temp = *native + ".tmp-" + std::to_string(::getpid());
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    if (!out) return FALSE;
    const std::string bytes = qzplat::WideToUtf8(text.GetString());
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) {
      std::remove(temp.c_str());
      return FALSE;
    }
  }
  if (std::rename(temp.c_str(), native->c_str()) != 0) {
    std::remove(temp.c_str());
    return FALSE;
  }
  return TRUE;
}

}  // namespace qzcommon

namespace QzMfc::Fun {

void ScanFolder_NoExtendName(const CString& pattern, CStringArray& names) {
  names.RemoveAll();
  WIN32_FIND_DATAW data;
  HANDLE find = FindFirstFileW(pattern, &data);
  if (find == INVALID_HANDLE_VALUE) return;
  do {
    if (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) continue;
    std::wstring name = data.cFileName;
    const std::size_t dot = name.rfind(L'.');
    if (dot != std::wstring::npos) name.erase(dot);
    names.Add(CString(name.c_str()));
  } while (FindNextFileW(find, &data));
  FindClose(find);
}

BOOL CreateFolderPath(const CString& path) {
  const std::wstring p = path.GetString();
  for (std::size_t i = 1; i <= p.size(); ++i) {
    if (i < p.size() && p[i] != L'\\' && p[i] != L'/') continue;
    const std::wstring level = p.substr(0, i);
    if (GetFileAttributesW(level.c_str()) == INVALID_FILE_ATTRIBUTES) CreateDirectoryW(level.c_str(), nullptr);
  }
  const DWORD a = GetFileAttributesW(p.c_str());
  return a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_DIRECTORY) ? TRUE : FALSE;
}

}  // namespace QzMfc::Fun
