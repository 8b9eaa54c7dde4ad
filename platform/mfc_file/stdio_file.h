// The class library's text file: lines of UTF-8. Text mode (the default)
// reads "\r\n" as "\n" and skips a UTF-8 BOM at the start of the file; bytes
// that are not UTF-8 read as U+FFFD. WriteString writes the text as UTF-8
// with "\n" as it stands (line ends are not widened to "\r\n").
#pragma once
#include <string>

#include "platform/mfc_file/cfile.h"

class CStdioFile : public CFile {
 public:
  CStdioFile() = default;
  // Opens or throws.
  CStdioFile(LPCWSTR fileName, UINT openFlags);

  BOOL Open(LPCWSTR fileName, UINT openFlags, CFileException* error = nullptr) override;

  // The next line without its line end; FALSE at the end of the file.
  virtual BOOL ReadString(CString& line);
  // At most maxChars-1 characters up to and with the "\n"; NULL at the end.
  virtual LPWSTR ReadString(LPWSTR buffer, UINT maxChars);
  virtual void WriteString(LPCWSTR text);

  UINT Read(void* buffer, UINT count) override;
  void Write(const void* buffer, UINT count) override;
  ULONGLONG Seek(LONGLONG offset, UINT from) override;
  ULONGLONG GetPosition() const override;
  void SetLength(ULONGLONG newLength) override;
  void Flush() override;
  void Close() override;
  void Abort() override;

 private:
  // Bytes read ahead of the logical position; given back before any other access.
  void DropReadAhead();
  bool FillReadAhead();
  int NextByte();   // -1 at the end
  int PeekByte();
  // The next character (U+FFFD for a byte that starts no UTF-8 character); -1 at the end.
  long NextChar();
  void SkipBom();

  std::string ahead_;
  std::size_t aheadPos_ = 0;
  bool text_ = true;
};
