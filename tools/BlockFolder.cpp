/*
 * Manages a folder of .dwg block drawings below the system data path: it finds or creates the
 * folder, lists the names in it, builds file paths, and suggests and checks new names. Names are
 * handled without the extension, which BlockPath adds again, and are compared without regard to
 * case.
 */
#include "tools/BlockFolder.h"

#include <cwctype>

#include "platform/mfc_file/file_find.h"
#include "platform/win/fileapi.h"
#include "suite/qzshared/paths/qzmfc_paths.h"

namespace blockgj {

CString BlockFolder(bool create) {
  const CString parent = QzMfc::Fun::GetSysDataPath() + L"\\Userdata\\块构件图纸";
  const CString folder = parent + L"\\2010";
  if (create) {
    // CreateDirectoryW makes one level at a time, so the parents come first; a folder that already
    // exists stays as it is.
    CreateDirectoryW(QzMfc::Fun::GetSysDataPath() + L"\\Userdata", nullptr);
    CreateDirectoryW(parent, nullptr);
    CreateDirectoryW(folder, nullptr);
  }
  return folder;
}

namespace {

bool EndsWithDwg(const CString& name) {
  // The length test keeps a file called just ".dwg" from giving an empty name.
  return name.GetLength() > 4 && name.Right(4).CompareNoCase(L".dwg") == 0;
}

}  // namespace

CStringArray ListBlockNames(const CString& folder) {
  CStringArray names;
  CFileFind finder;
  BOOL more = finder.FindFile(folder + L"\\*.*");
  while (more) {
    // Moves to the next entry and tells whether another follows, so the last entry is still
    // handled after more turns false.
    more = finder.FindNextFile();
    if (finder.IsDots() || finder.IsDirectory()) continue;
    const CString file = finder.GetFileName();
    if (EndsWithDwg(file)) names.Add(file.Left(file.GetLength() - 4));
  }
  return names;
}

CString BlockPath(const CString& folder, const CString& name) { return folder + L"\\" + name + L".dwg"; }

bool ContainsNoCase(const CStringArray& names, const CString& name) {
  for (int i = 0; i < names.GetSize(); ++i)
    if (names[i].CompareNoCase(name) == 0) return true;
  return false;
}

bool FirstFreeDefaultName(const CStringArray& taken, CString& name) {
  // With 块构件1 and 块构件3 taken the result is 块构件2; with all 999 taken, name stays unchanged.
  for (int n = 1; n <= 999; ++n) {
    CString candidate;
    candidate.Format(L"块构件%d", n);
    if (!ContainsNoCase(taken, candidate)) {
      name = candidate;
      return true;
    }
  }
  return false;
}

// Returns the message to show, or empty text for an accepted name. The empty check comes first
// because the first and last characters are read later.
CString CheckBlockName(const CString& name) {
  if (name.IsEmpty()) return L"块构件名称不能为空！";
  if (name.GetLength() > 100) return L"块构件名称不能超过100个字符！";
  for (int i = 0; i < name.GetLength(); ++i) {
    const wchar_t c = name[i];
    if (c < 0x20 || wcschr(L"\\/:*?\"<>|", c)) return L"块构件名称不能包含字符 \\ / : * ? \" < > | 或控制字符！";
  }
  if (name.Find(L"..") >= 0) return L"块构件名称不能包含\"..\"！";
  const wchar_t first = name[0], last = name[name.GetLength() - 1];
  if (first == L'.' || first == L' ' || last == L'.' || last == L' ') return L"块构件名称不能以点或空格开头或结尾！";
  // Device names are reserved with any extension ("CON.dwg" too).
  CString stem = name;
  // Cut at the first dot, so "con.a.b" is tested as "CON".
  const int dot = stem.Find(L'.');
  if (dot >= 0) stem = stem.Left(dot);
  stem.MakeUpper();
  static const wchar_t* const kReserved[] = {L"CON", L"PRN", L"AUX", L"NUL"};
  for (const wchar_t* r : kReserved)
    if (stem == r) return L"块构件名称不能使用系统保留的名称！";
  if (stem.GetLength() == 4 && (stem.Left(3) == L"COM" || stem.Left(3) == L"LPT") && stem[3] >= L'1' && stem[3] <= L'9')
    return L"块构件名称不能使用系统保留的名称！";
  return L"";
}

}  // namespace blockgj
