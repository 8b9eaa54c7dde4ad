/*
 * Adds reading and writing of UTF-8 text to the descriptor-based file. ReadString decodes from
 * ahead_, a chunk fetched in advance, and aheadPos_ marks its next unread byte, so the descriptor
 * can stand further on than the caller's position. DropReadAhead moves it back before raw reads,
 * writes, seeks and length changes, and GetPosition subtracts the unread bytes.
 */
#include "platform/mfc_file/stdio_file.h"

#include <unistd.h>

#include <cerrno>

#include "platform/text/encoding.h"
#include "platform/win/winerror.h"

namespace {
constexpr long kReplacement = 0xFFFD;
constexpr std::size_t kChunk = 4096;
}  // namespace

CStdioFile::CStdioFile(LPCWSTR fileName, UINT openFlags) {
  CFileException error;
  if (!Open(fileName, openFlags, &error))
    AfxThrowFileException(error.m_cause, error.m_lOsError, error.m_strFileName);
}

BOOL CStdioFile::Open(LPCWSTR fileName, UINT openFlags, CFileException* error) {
  ahead_.clear();
  aheadPos_ = 0;
  // Text mode is the default; only typeBinary turns it off, and typeText is not examined.
  text_ = !(openFlags & typeBinary);
  return CFile::Open(fileName, openFlags, error);
}

void CStdioFile::DropReadAhead() {
  const std::size_t unread = ahead_.size() - aheadPos_;
  ahead_.clear();
  aheadPos_ = 0;
  // With 4096 bytes fetched and 100 used, this steps back 3996. The cast precedes the minus
  // because unread is unsigned.
  if (unread && m_hFile != hFileNull) ::lseek(Descriptor(), -static_cast<off_t>(unread), SEEK_CUR);
}

bool CStdioFile::FillReadAhead() {
  if (aheadPos_ < ahead_.size()) return true;
  ahead_.resize(kChunk);
  aheadPos_ = 0;
  for (;;) {
    const ssize_t n = ::read(Descriptor(), ahead_.data(), kChunk);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      ahead_.clear();
      ThrowErrno(errno);
    }
    // At the end of the file this leaves the buffer empty, so a later call reads again and can see
    // data appended meanwhile.
    ahead_.resize(static_cast<std::size_t>(n));
    return n > 0;
  }
}

int CStdioFile::NextByte() {
  if (!FillReadAhead()) return -1;
  // The unsigned cast keeps a 0xFF byte from looking like the -1 that marks the end.
  return static_cast<unsigned char>(ahead_[aheadPos_++]);
}

int CStdioFile::PeekByte() {
  if (!FillReadAhead()) return -1;
  return static_cast<unsigned char>(ahead_[aheadPos_]);
}

long CStdioFile::NextChar() {
  const int b = NextByte();
  if (b < 0) return -1;
  if (b < 0x80) return b;
  int len;
  long c;
  if ((b & 0xE0) == 0xC0) { len = 2; c = b & 0x1F; }
  else if ((b & 0xF0) == 0xE0) { len = 3; c = b & 0x0F; }
  else if ((b & 0xF8) == 0xF0) { len = 4; c = b & 0x07; }
  else return kReplacement;
  // Continuation bytes are taken only while they fit, so a broken sequence
  // costs one character and the byte after it starts the next.
  for (int k = 1; k < len; ++k) {
    const int cb = PeekByte();
    if (cb < 0 || (cb & 0xC0) != 0x80) return kReplacement;
    // Each continuation byte adds six bits: E2 82 AC goes from 0x02 to 0x82 to 0x20AC.
    c = (c << 6) | (cb & 0x3F);
    NextByte();
  }
  // Indexed by sequence length, these are the smallest values that need that many bytes. C0 80
  // decodes to 0, below 0x80, and so yields the replacement character; surrogates and values above
  // 0x10FFFF do too.
  static const long minimum[5] = {0, 0, 0x80, 0x800, 0x10000};
  if (c < minimum[len] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return kReplacement;
  return c;
}

void CStdioFile::SkipBom() {
  if (!text_ || m_hFile == hFileNull || GetPosition() != 0) return;
  if (!FillReadAhead()) return;
  // compare stops at the end of the data, so a file shorter than three bytes simply does not
  // match.
  if (ahead_.compare(aheadPos_, 3, "\xEF\xBB\xBF") == 0) aheadPos_ += 3;
}

BOOL CStdioFile::ReadString(CString& line) {
  line.Empty();
  if (m_hFile == hFileNull) ThrowCode(ERROR_INVALID_HANDLE);
  SkipBom();
  std::wstring text;
  // Tells an empty line from the end of the file: "a\n\n" gives "a", then an empty line, both with
  // TRUE, and then FALSE.
  bool any = false;
  for (long c; (c = NextChar()) >= 0;) {
    any = true;
    if (c == L'\n') break;
    text += static_cast<wchar_t>(c);
  }
  if (!any) return FALSE;
  if (text_ && !text.empty() && text.back() == L'\r') text.pop_back();
  line = CString(std::move(text));
  return TRUE;
}

LPWSTR CStdioFile::ReadString(LPWSTR buffer, UINT maxChars) {
  if (m_hFile == hFileNull) ThrowCode(ERROR_INVALID_HANDLE);
  if (!buffer || maxChars == 0) return nullptr;
  SkipBom();
  UINT n = 0;
  bool any = false;
  // One place is kept for the zero, and a long line comes back in pieces: with maxChars 4,
  // "abcdef\n" gives "abc", "def" and "\n". Unlike the CString overload, this one keeps the
  // newline.
  while (n + 1 < maxChars) {
    long c = NextChar();
    if (c < 0) break;
    any = true;
    // Folds CR LF into one newline. PeekByte consumes nothing, so a CR followed by another byte is
    // stored as it is.
    if (text_ && c == L'\r' && PeekByte() == '\n') c = NextChar();
    buffer[n++] = static_cast<wchar_t>(c);
    if (c == L'\n') break;
  }
  buffer[n] = L'\0';
  return any ? buffer : nullptr;
}

void CStdioFile::WriteString(LPCWSTR text) {
  if (!text) ThrowCode(ERROR_INVALID_PARAMETER);
  const std::string bytes = qzplat::WideToUtf8(text);
  // No line ending is added or converted. The virtual Write drops the read-ahead first, so the
  // text lands at the caller's position.
  Write(bytes.data(), static_cast<UINT>(bytes.size()));
}

UINT CStdioFile::Read(void* buffer, UINT count) {
  DropReadAhead();
  return CFile::Read(buffer, count);
}

void CStdioFile::Write(const void* buffer, UINT count) {
  DropReadAhead();
  CFile::Write(buffer, count);
}

ULONGLONG CStdioFile::Seek(LONGLONG offset, UINT from) {
  DropReadAhead();
  return CFile::Seek(offset, from);
}

ULONGLONG CStdioFile::GetPosition() const {
  // A descriptor at 4096 with 3996 unread bytes is reported as position 100.
  return CFile::GetPosition() - static_cast<ULONGLONG>(ahead_.size() - aheadPos_);
}

void CStdioFile::SetLength(ULONGLONG newLength) {
  DropReadAhead();
  CFile::SetLength(newLength);
}

void CStdioFile::Flush() {
  DropReadAhead();
  CFile::Flush();
}

void CStdioFile::Close() {
  // The descriptor is about to go away, so the unread bytes are discarded without seeking back.
  ahead_.clear();
  aheadPos_ = 0;
  CFile::Close();
}

void CStdioFile::Abort() {
  ahead_.clear();
  aheadPos_ = 0;
  CFile::Abort();
}
