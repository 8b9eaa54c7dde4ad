/*
 * Implements a file object over a POSIX descriptor, which is kept in m_hFile cast to a HANDLE,
 * with hFileNull meaning closed. Open translates the path and flags and reports failure through
 * the caller's exception object and the last-error value. Read, Write, Seek and the length calls
 * instead turn errno into a Windows error code and throw it through ThrowErrno or ThrowCode.
 * Reads, writes and seeks share the descriptor's single file position.
 */
#include "platform/mfc_file/cfile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>

#include "platform/win/detail/os_error.h"
#include "platform/win/fileapi.h"
#include "platform/win/path_map.h"
#include "platform/win/winerror.h"

HANDLE const CFile::hFileNull = INVALID_HANDLE_VALUE;

namespace {

HANDLE FromFd(int fd) { return reinterpret_cast<HANDLE>(static_cast<std::intptr_t>(fd)); }

// Sets the last-error value even when the caller passed no exception object, so the reason for a
// failed Open is still available from GetLastError.
void Report(CFileException* error, DWORD code, LPCWSTR fileName) {
  SetLastError(code);
  if (!error) return;
  error->m_cause = CFileException::OsErrorToException(static_cast<LONG>(code));
  error->m_lOsError = static_cast<LONG>(code);
  error->m_strFileName = fileName;
}

// A name's last piece, after either separator.
CString LastPiece(const CString& path) {
  // ReverseFind gives -1 when a separator is absent, so a bare name starts at 0 and is returned
  // whole.
  const int slash = std::max(path.ReverseFind(L'\\'), path.ReverseFind(L'/'));
  return path.Mid(slash + 1);
}

}  // namespace

CFile::CFile() : m_hFile(hFileNull) {}

CFile::CFile(LPCWSTR fileName, UINT openFlags) : m_hFile(hFileNull) {
  CFileException error;
  // Open fills a local object; its fields are copied into a heap one, because the catcher will
  // call Delete() on what it receives.
  if (!Open(fileName, openFlags, &error))
    AfxThrowFileException(error.m_cause, error.m_lOsError, error.m_strFileName);
}

CFile::~CFile() {
  if (m_hFile != hFileNull && m_bCloseOnDelete) Abort();
}

int CFile::Descriptor() const {
  return static_cast<int>(reinterpret_cast<std::intptr_t>(m_hFile));
}

void CFile::ThrowCode(DWORD code) const {
  SetLastError(code);
  CFileException::ThrowOsError(static_cast<LONG>(code), m_strFileName);
}

void CFile::ThrowErrno(int err) const {
  std::string native;
  // Only the name as opened is stored, so the native form is worked out again here. The errno
  // value arrives as a parameter and so survives whatever MapPath does to errno.
  qzplat::MapPath(m_strFileName.str(), native);
  ThrowCode(qzplat::detail::ErrorFromErrno(err, native));
}

BOOL CFile::Open(LPCWSTR fileName, UINT openFlags, CFileException* error) {
  // The earlier file is closed first and stays closed even if the new open fails.
  if (m_hFile != hFileNull) Abort();
  if (!fileName) {
    Report(error, ERROR_INVALID_PARAMETER, fileName);
    return FALSE;
  }
  std::string native;
  if (const DWORD rc = qzplat::MapPath(fileName, native)) {
    Report(error, rc, fileName);
    return FALSE;
  }
  // The low two bits choose the access, and the value 3 falls back to reading. For example,
  // modeCreate | modeWrite (0x1001) gives O_WRONLY | O_CREAT | O_TRUNC besides O_CLOEXEC; adding
  // modeNoTruncate leaves O_TRUNC out.
  const UINT access = openFlags & 0x3;
  int flags = O_CLOEXEC | (access == modeWrite ? O_WRONLY : access == modeReadWrite ? O_RDWR : O_RDONLY);
  if (openFlags & modeCreate) flags |= O_CREAT | ((openFlags & modeNoTruncate) ? 0 : O_TRUNC);

  struct stat st {};
  const bool existed = ::stat(native.c_str(), &st) == 0;
  // Tested explicitly because open() with O_RDONLY succeeds on a directory.
  if (existed && S_ISDIR(st.st_mode)) {
    Report(error, ERROR_ACCESS_DENIED, fileName);
    return FALSE;
  }
  // A read-only file refuses writing and emptying alike.
  const bool truncates = (openFlags & modeCreate) && !(openFlags & modeNoTruncate);
  // The mode bit is tested here because open() would let a privileged user write to the file
  // regardless of it.
  if (existed && (access != modeRead || truncates) && !(st.st_mode & S_IWUSR)) {
    Report(error, ERROR_ACCESS_DENIED, fileName);
    return FALSE;
  }
  const int fd = ::open(native.c_str(), flags, 0666);
  if (fd < 0) {
    Report(error, qzplat::detail::ErrorFromErrno(errno, native), fileName);
    return FALSE;
  }
  m_hFile = FromFd(fd);
  m_strFileName = fileName;
  SetLastError(ERROR_SUCCESS);
  return TRUE;
}

UINT CFile::Read(void* buffer, UINT count) {
  if (m_hFile == hFileNull) ThrowCode(ERROR_INVALID_HANDLE);
  if (count == 0) return 0;
  if (!buffer) ThrowCode(ERROR_INVALID_PARAMETER);
  auto* p = static_cast<char*>(buffer);
  UINT done = 0;
  // read() may deliver less than was asked, so the loop goes on until the buffer is full or the
  // file ends; a result below count therefore means the end was reached.
  while (done < count) {
    const ssize_t n = ::read(Descriptor(), p + done, count - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      ThrowErrno(errno);
    }
    if (n == 0) break;
    done += static_cast<UINT>(n);
  }
  return done;
}

void CFile::Write(const void* buffer, UINT count) {
  if (m_hFile == hFileNull) ThrowCode(ERROR_INVALID_HANDLE);
  if (count == 0) return;
  if (!buffer) ThrowCode(ERROR_INVALID_PARAMETER);
  const auto* p = static_cast<const char*>(buffer);
  UINT done = 0;
  // write() may take only part of the data, so the rest is offered again. If a later round throws,
  // the bytes already accepted stay in the file.
  while (done < count) {
    const ssize_t n = ::write(Descriptor(), p + done, count - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      // Writing a file opened for reading only is a denied access.
      ThrowErrno(errno == EBADF ? EACCES : errno);
    }
    done += static_cast<UINT>(n);
  }
}

ULONGLONG CFile::Seek(LONGLONG offset, UINT from) {
  if (m_hFile == hFileNull) ThrowCode(ERROR_INVALID_HANDLE);
  const int whence = from == begin ? SEEK_SET : from == current ? SEEK_CUR : from == end ? SEEK_END : -1;
  if (whence < 0) ThrowCode(ERROR_INVALID_PARAMETER);
  const off_t pos = ::lseek(Descriptor(), static_cast<off_t>(offset), whence);
  if (pos < 0) {
    // The origin was checked above, so EINVAL is taken as a position before the start;
    // OsErrorToException maps this code to badSeek.
    if (errno == EINVAL) ThrowCode(ERROR_NEGATIVE_SEEK);
    ThrowErrno(errno);
  }
  return static_cast<ULONGLONG>(pos);
}

ULONGLONG CFile::GetPosition() const {
  if (m_hFile == hFileNull) ThrowCode(ERROR_INVALID_HANDLE);
  const off_t pos = ::lseek(Descriptor(), 0, SEEK_CUR);
  if (pos < 0) ThrowErrno(errno);
  return static_cast<ULONGLONG>(pos);
}

ULONGLONG CFile::GetLength() const {
  if (m_hFile == hFileNull) ThrowCode(ERROR_INVALID_HANDLE);
  struct stat st {};
  if (::fstat(Descriptor(), &st) != 0) ThrowErrno(errno);
  return static_cast<ULONGLONG>(st.st_size);
}

void CFile::SetLength(ULONGLONG newLength) {
  if (m_hFile == hFileNull) ThrowCode(ERROR_INVALID_HANDLE);
  // ftruncate can report EINVAL for a descriptor that is not open for writing, hence the change to
  // a denied access.
  if (::ftruncate(Descriptor(), static_cast<off_t>(newLength)) != 0) ThrowErrno(errno == EINVAL ? EACCES : errno);
}

void CFile::Flush() {
  if (m_hFile == hFileNull) return;
  // fsync gives EINVAL for descriptors that cannot be synchronised, such as pipes; that is not
  // treated as a failure.
  if (::fsync(Descriptor()) != 0 && errno != EINVAL) ThrowErrno(errno);
}

void CFile::Close() {
  if (m_hFile == hFileNull) return;
  const int fd = Descriptor();
  // Marked closed before close() runs, so that if the error is thrown the destructor does not
  // close the same descriptor number again.
  m_hFile = hFileNull;
  if (::close(fd) != 0) ThrowErrno(errno);
}

void CFile::Abort() {
  if (m_hFile == hFileNull) return;
  ::close(Descriptor());
  m_hFile = hFileNull;
}

CString CFile::GetFileName() const { return LastPiece(m_strFileName); }

CString CFile::GetFileTitle() const {
  const CString name = GetFileName();
  // Only the last extension goes: "a.tar.gz" becomes "a.tar", and a name without a dot is returned
  // whole.
  const int dot = name.ReverseFind(L'.');
  return dot < 0 ? name : name.Left(dot);
}

void CFile::Rename(LPCWSTR oldName, LPCWSTR newName) {
  if (!MoveFileW(oldName, newName)) CFileException::ThrowOsError(static_cast<LONG>(GetLastError()), oldName);
}

void CFile::Remove(LPCWSTR fileName) {
  if (!DeleteFileW(fileName)) CFileException::ThrowOsError(static_cast<LONG>(GetLastError()), fileName);
}
