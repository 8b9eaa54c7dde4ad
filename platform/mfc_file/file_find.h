// The class library's file finder over FindFirstFileW/FindNextFileW
// (platform/win/fileapi.h). FindFile starts a search; each FindNextFile steps
// to the next name and returns FALSE when that name is the last one, whose
// data can still be read:
//   BOOL more = finder.FindFile(folder + L"\\*.dwg");
//   while (more) { more = finder.FindNextFile(); ... finder.GetFileName() ... }
#pragma once
#include "platform/text/cstring.h"
#include "platform/win/fileapi.h"

class CFileFind {
 public:
  CFileFind() = default;
  CFileFind(const CFileFind&) = delete;
  CFileFind& operator=(const CFileFind&) = delete;
  virtual ~CFileFind() { Close(); }

  // A NULL name searches "*.*" in the current directory.
  virtual BOOL FindFile(LPCWSTR name = nullptr, DWORD unused = 0);
  virtual BOOL FindNextFile();
  void Close();

  // The found name; its path (the search's directory, "\" and the name);
  // the name without its extension; the search's directory.
  virtual CString GetFileName() const;
  virtual CString GetFilePath() const;
  virtual CString GetFileTitle() const;
  virtual CString GetRoot() const { return root_; }
  ULONGLONG GetLength() const;
  BOOL GetLastWriteTime(FILETIME* time) const;
  BOOL GetCreationTime(FILETIME* time) const;
  BOOL GetLastAccessTime(FILETIME* time) const;

  // Any of the attribute bits in mask.
  virtual BOOL MatchesMask(DWORD mask) const;
  BOOL IsDots() const;
  BOOL IsDirectory() const { return MatchesMask(FILE_ATTRIBUTE_DIRECTORY); }
  BOOL IsReadOnly() const { return MatchesMask(FILE_ATTRIBUTE_READONLY); }
  BOOL IsHidden() const { return MatchesMask(FILE_ATTRIBUTE_HIDDEN); }
  BOOL IsSystem() const { return MatchesMask(FILE_ATTRIBUTE_SYSTEM); }
  BOOL IsArchived() const { return MatchesMask(FILE_ATTRIBUTE_ARCHIVE); }
  BOOL IsTemporary() const { return MatchesMask(FILE_ATTRIBUTE_TEMPORARY); }
  BOOL IsNormal() const { return MatchesMask(FILE_ATTRIBUTE_NORMAL); }

 private:
  HANDLE find_ = INVALID_HANDLE_VALUE;
  WIN32_FIND_DATAW next_;   // what FindNextFile steps to
  WIN32_FIND_DATAW found_;  // the current name
  bool haveNext_ = false;
  bool haveFound_ = false;
  CString root_;
};
