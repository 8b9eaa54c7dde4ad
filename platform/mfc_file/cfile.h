// The class library's binary file on a native file. Paths as in
// platform/win/path_map.h. Failures throw CFileException* (the catcher calls
// Delete()), except Open, which fills the caller's exception object and
// returns FALSE. Share modes are accepted and not enforced; a file marked
// read-only (no owner write bit) refuses write access, as on the target.
#pragma once
#include "platform/mfc_file/file_exception.h"
#include "platform/text/cstring.h"
#include "platform/win/windef.h"

class CFile {
 public:
  enum OpenFlags : UINT {
    modeRead = 0x0000,
    modeWrite = 0x0001,
    modeReadWrite = 0x0002,
    shareCompat = 0x0000,
    shareExclusive = 0x0010,
    shareDenyWrite = 0x0020,
    shareDenyRead = 0x0030,
    shareDenyNone = 0x0040,
    modeNoInherit = 0x0080,
    modeCreate = 0x1000,
    modeNoTruncate = 0x2000,
    typeText = 0x4000,
    typeBinary = 0x8000,
  };
  enum SeekPosition : UINT { begin = 0x0, current = 0x1, end = 0x2 };

  static HANDLE const hFileNull;

  CFile();
  // Opens or throws.
  CFile(LPCWSTR fileName, UINT openFlags);
  CFile(const CFile&) = delete;
  CFile& operator=(const CFile&) = delete;
  // Closes without throwing.
  virtual ~CFile();

  virtual BOOL Open(LPCWSTR fileName, UINT openFlags, CFileException* error = nullptr);
  // The bytes read; 0 at the end.
  virtual UINT Read(void* buffer, UINT count);
  virtual void Write(const void* buffer, UINT count);
  // A position before the start throws badSeek; past the end is allowed.
  virtual ULONGLONG Seek(LONGLONG offset, UINT from);
  void SeekToBegin() { Seek(0, begin); }
  ULONGLONG SeekToEnd() { return Seek(0, end); }
  virtual ULONGLONG GetPosition() const;
  virtual ULONGLONG GetLength() const;
  virtual void SetLength(ULONGLONG newLength);
  virtual void Flush();
  // Close throws when the system reports a failure; Abort never does.
  virtual void Close();
  virtual void Abort();

  // The name with its extension, the name without it, and the path as opened.
  virtual CString GetFileName() const;
  virtual CString GetFileTitle() const;
  virtual CString GetFilePath() const { return m_strFileName; }
  virtual void SetFilePath(LPCWSTR path) { m_strFileName = path; }

  static void Rename(LPCWSTR oldName, LPCWSTR newName);
  static void Remove(LPCWSTR fileName);

  // hFileNull while no file is open.
  HANDLE m_hFile;
  BOOL m_bCloseOnDelete = TRUE;

 protected:
  int Descriptor() const;
  [[noreturn]] void ThrowErrno(int err) const;
  [[noreturn]] void ThrowCode(DWORD code) const;

  CString m_strFileName;
};
