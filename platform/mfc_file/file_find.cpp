/*
 * Walks a directory search with one entry of look-ahead. FindFile fetches the first entry into
 * next_; each FindNextFile moves it to found_ and fetches another, so its result tells whether a
 * further name is waiting. The name, size, time and attribute queries read found_ and give empty,
 * zero or FALSE results until FindNextFile has been called.
 */
#include "platform/mfc_file/file_find.h"

#include <unistd.h>

#include <algorithm>

#include "platform/win/path_map.h"
#include "platform/win/winerror.h"

namespace {

CString CurrentDirectory() {
  char buf[4096];
  return ::getcwd(buf, sizeof buf) ? CString(qzplat::WideFromNative(buf)) : CString(L".");
}

}  // namespace

BOOL CFileFind::FindFile(LPCWSTR name, DWORD) {
  Close();
  const CString pattern = name ? CString(name) : CString(L"*.*");
  const int slash = std::max(pattern.ReverseFind(L'\\'), pattern.ReverseFind(L'/'));
  root_ = slash < 0 ? CurrentDirectory() : (slash == 0 ? pattern.Left(1) : pattern.Left(slash));
  find_ = FindFirstFileW(pattern, &next_);
  if (find_ == INVALID_HANDLE_VALUE) {
    root_.Empty();
    return FALSE;
  }
  haveNext_ = true;
  return TRUE;
}

BOOL CFileFind::FindNextFile() {
  // After the last name further calls return FALSE and leave found_ as it is, so that name stays
  // readable.
  if (find_ == INVALID_HANDLE_VALUE || !haveNext_) return FALSE;
  found_ = next_;
  haveFound_ = true;
  haveNext_ = FindNextFileW(find_, &next_) != FALSE;
  return haveNext_ ? TRUE : FALSE;
}

void CFileFind::Close() {
  if (find_ != INVALID_HANDLE_VALUE) FindClose(find_);
  find_ = INVALID_HANDLE_VALUE;
  haveNext_ = haveFound_ = false;
  root_.Empty();
}

CString CFileFind::GetFileName() const { return haveFound_ ? CString(found_.cFileName) : CString(); }

CString CFileFind::GetFilePath() const {
  if (!haveFound_) return CString();
  CString path = root_;
  // A root such as "/" already ends in a separator and gets no second one.
  if (!path.IsEmpty() && path[path.GetLength() - 1] != L'\\' && path[path.GetLength() - 1] != L'/') path += L'\\';
  return path + found_.cFileName;
}

CString CFileFind::GetFileTitle() const {
  const CString name = GetFileName();
  const int dot = name.ReverseFind(L'.');
  return dot < 0 ? name : name.Left(dot);
}

ULONGLONG CFileFind::GetLength() const {
  if (!haveFound_) return 0;
  // Widened before the shift, since shifting a 32-bit value by 32 is undefined. A high part of 1
  // and a low part of 5 give 4294967301.
  return (static_cast<ULONGLONG>(found_.nFileSizeHigh) << 32) | found_.nFileSizeLow;
}

namespace {
BOOL CopyTime(bool have, const FILETIME& from, FILETIME* to) {
  if (!have || !to) return FALSE;
  *to = from;
  return TRUE;
}
}  // namespace

BOOL CFileFind::GetLastWriteTime(FILETIME* time) const { return CopyTime(haveFound_, found_.ftLastWriteTime, time); }
BOOL CFileFind::GetCreationTime(FILETIME* time) const { return CopyTime(haveFound_, found_.ftCreationTime, time); }
BOOL CFileFind::GetLastAccessTime(FILETIME* time) const { return CopyTime(haveFound_, found_.ftLastAccessTime, time); }

BOOL CFileFind::MatchesMask(DWORD mask) const {
  return haveFound_ && (found_.dwFileAttributes & mask) ? TRUE : FALSE;
}

BOOL CFileFind::IsDots() const {
  // A plain file is ruled out first; the test lets a recursive walk skip the entries for the
  // directory itself and its parent.
  if (!haveFound_ || !IsDirectory()) return FALSE;
  const std::wstring_view n(found_.cFileName);
  return n == L"." || n == L"..";
}
