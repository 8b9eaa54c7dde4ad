/*
 * Keeps a file's contents in one contiguous block: size_ is the end of the file, capacity_ the
 * length of the block and position_ the next offset to read or write. Write and SetLength go
 * through Reserve, which enlarges the block or leaves an attached buffer for allocated memory.
 * owned_ decides whether Release frees the block. The inherited m_hFile plays no part in these
 * operations.
 */
#include "platform/mfc_file/mem_file.h"

#include <cstdlib>
#include <cstring>
#include <limits>

#include "platform/win/winerror.h"

CMemFile::CMemFile(UINT growBytes) : growBytes_(growBytes) {}

CMemFile::CMemFile(BYTE* buffer, UINT bufferSize, UINT growBytes) : growBytes_(growBytes) {
  Attach(buffer, bufferSize, growBytes);
}

CMemFile::~CMemFile() { Release(); }

void CMemFile::Release() {
  if (owned_) std::free(buffer_);
  buffer_ = nullptr;
  owned_ = false;
  capacity_ = size_ = position_ = 0;
}

void CMemFile::Attach(BYTE* buffer, UINT bufferSize, UINT growBytes) {
  Release();
  buffer_ = buffer;
  capacity_ = buffer ? bufferSize : 0;
  growBytes_ = growBytes;
  size_ = growBytes == 0 ? capacity_ : 0;
}

BYTE* CMemFile::Detach() {
  // growBytes_ is kept, so with a nonzero step the emptied file can be written again and starts a
  // new block.
  BYTE* b = buffer_;
  buffer_ = nullptr;
  owned_ = false;
  capacity_ = size_ = position_ = 0;
  return b;
}

BOOL CMemFile::Open(LPCWSTR, UINT, CFileException* error) {
  if (error) {
    error->m_cause = CFileException::genericException;
    error->m_lOsError = static_cast<LONG>(ERROR_INVALID_FUNCTION);
  }
  return FALSE;
}

void CMemFile::Reserve(std::size_t bytes) {
  if (bytes <= capacity_) return;
  if (growBytes_ == 0) AfxThrowMemoryException();
  const std::size_t step = growBytes_;
  if (bytes > std::numeric_limits<std::size_t>::max() - step) AfxThrowMemoryException();
  // Rounds up to a whole number of steps: 1500 bytes with a step of 1024 give 2523 / 1024 * 1024 =
  // 2048. The check above keeps the addition from wrapping.
  const std::size_t want = (bytes + step - 1) / step * step;
  BYTE* grown;
  if (owned_) {
    // The result goes to a separate pointer because a failed realloc leaves the old block
    // allocated; buffer_ must still refer to it when the exception is thrown.
    grown = static_cast<BYTE*>(std::realloc(buffer_, want));
  } else {
    // An attached buffer stays the caller's; the file moves to its own memory.
    grown = static_cast<BYTE*>(std::malloc(want));
    if (grown && size_) std::memcpy(grown, buffer_, size_);
  }
  if (!grown) AfxThrowMemoryException();
  buffer_ = grown;
  capacity_ = want;
  owned_ = true;
}

UINT CMemFile::Read(void* buffer, UINT count) {
  // A seek may have put the position past the end; returning here keeps size_ - position_ from
  // wrapping.
  if (position_ >= size_ || count == 0) return 0;
  if (!buffer) CFileException::ThrowOsError(static_cast<LONG>(ERROR_INVALID_PARAMETER));
  const std::size_t n = std::min<std::size_t>(count, size_ - position_);
  std::memcpy(buffer, buffer_ + position_, n);
  position_ += n;
  return static_cast<UINT>(n);
}

void CMemFile::Write(const void* buffer, UINT count) {
  if (count == 0) return;
  if (!buffer) CFileException::ThrowOsError(static_cast<LONG>(ERROR_INVALID_PARAMETER));
  const std::size_t endPos = position_ + count;
  // Comes before any change to the file, so a failed allocation leaves contents, size and position
  // as they were.
  Reserve(endPos);
  // A gap left by a seek past the end reads as zeros.
  if (position_ > size_) std::memset(buffer_ + size_, 0, position_ - size_);
  std::memcpy(buffer_ + position_, buffer, count);
  position_ = endPos;
  // Overwriting inside the file keeps its size: 3 bytes at position 2 of a 10-byte file move the
  // position to 5 only.
  if (endPos > size_) size_ = endPos;
}

ULONGLONG CMemFile::Seek(LONGLONG offset, UINT from) {
  LONGLONG base = from == begin ? 0 : from == current ? static_cast<LONGLONG>(position_)
                                   : from == end     ? static_cast<LONGLONG>(size_)
                                                     : -1;
  if (base < 0) CFileException::ThrowOsError(static_cast<LONG>(ERROR_INVALID_PARAMETER));
  // Compares without forming the sum: from base 10, an offset of -10 lands on 0 and -11 throws. A
  // position past the end is accepted and takes no memory until a write.
  if (offset < -base) AfxThrowFileException(CFileException::badSeek, static_cast<LONG>(ERROR_NEGATIVE_SEEK));
  position_ = static_cast<std::size_t>(base + offset);
  return position_;
}

void CMemFile::SetLength(ULONGLONG newLength) {
  const auto n = static_cast<std::size_t>(newLength);
  Reserve(n);
  // An earlier shrink leaves old bytes in the block, so the regained range is cleared each time
  // the file is lengthened.
  if (n > size_) std::memset(buffer_ + size_, 0, n - size_);
  size_ = n;
  if (position_ > size_) position_ = size_;
}

void CMemFile::Close() { Release(); }
