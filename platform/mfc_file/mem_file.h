// The class library's memory file: a file in a growable block of memory, or
// on a buffer the caller attaches.
//
// Memory it allocates itself comes from malloc, so the buffer that Detach
// hands back is freed with free(). An attached buffer is never freed or
// reallocated: with a grow step of 0 the file is that buffer, of its size,
// and writing past its end throws CMemoryException*; with a grow step the file
// starts empty on it and moves to memory of its own when it outgrows it.
#pragma once
#include <cstddef>

#include "platform/mfc_file/cfile.h"

class CMemFile : public CFile {
 public:
  explicit CMemFile(UINT growBytes = 1024);
  CMemFile(BYTE* buffer, UINT bufferSize, UINT growBytes = 0);
  ~CMemFile() override;

  void Attach(BYTE* buffer, UINT bufferSize, UINT growBytes = 0);
  // Gives the buffer to the caller and leaves the file empty.
  BYTE* Detach();

  // A memory file has no name to open.
  BOOL Open(LPCWSTR fileName, UINT openFlags, CFileException* error = nullptr) override;
  UINT Read(void* buffer, UINT count) override;
  void Write(const void* buffer, UINT count) override;
  ULONGLONG Seek(LONGLONG offset, UINT from) override;
  ULONGLONG GetPosition() const override { return position_; }
  ULONGLONG GetLength() const override { return size_; }
  void SetLength(ULONGLONG newLength) override;
  void Flush() override {}
  void Close() override;
  void Abort() override { Close(); }

 private:
  void Reserve(std::size_t bytes);
  void Release();

  BYTE* buffer_ = nullptr;
  std::size_t capacity_ = 0;
  std::size_t size_ = 0;
  std::size_t position_ = 0;
  UINT growBytes_;
  bool owned_ = false;  // buffer_ came from malloc here
};
