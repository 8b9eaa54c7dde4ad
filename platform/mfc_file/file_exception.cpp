/*
 * Reduces system error codes to the class library's smaller set of causes and throws them as
 * heap-allocated exceptions. ThrowOsError does the mapping and hands both values to
 * AfxThrowFileException, so a catcher can test the broad cause or the exact code. Message() builds
 * its sentence from the cause and the file name alone, and the base class shows or copies that
 * text.
 */
#include "platform/mfc_file/file_exception.h"

#include "platform/win/winerror.h"

CFileException::CFileException(int cause, LONG osError, LPCWSTR fileName)
    : m_cause(cause), m_lOsError(osError), m_strFileName(fileName) {}

int CFileException::OsErrorToException(LONG osError) {
  // Several codes share one cause, so the mapping cannot be reversed; m_lOsError keeps the detail.
  // ERROR_INVALID_DRIVE and ERROR_INVALID_NAME both become badPath, while a code without a case,
  // such as ERROR_INVALID_PARAMETER, becomes genericException.
  switch (static_cast<DWORD>(osError)) {
    case ERROR_SUCCESS: return none;
    case ERROR_FILE_NOT_FOUND: return fileNotFound;
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
    case ERROR_INVALID_NAME:
    case ERROR_BAD_PATHNAME:
    case ERROR_FILENAME_EXCED_RANGE:
    case ERROR_DIRECTORY: return badPath;
    case ERROR_TOO_MANY_OPEN_FILES: return tooManyOpenFiles;
    case ERROR_ACCESS_DENIED:
    case ERROR_WRITE_PROTECT: return accessDenied;
    case ERROR_INVALID_HANDLE: return invalidFile;
    case ERROR_DISK_FULL: return diskFull;
    case ERROR_SHARING_VIOLATION: return sharingViolation;
    case ERROR_LOCK_VIOLATION: return lockViolation;
    case ERROR_SEEK:
    case ERROR_NEGATIVE_SEEK: return badSeek;
    case ERROR_HANDLE_EOF: return endOfFile;
    case ERROR_GEN_FAILURE: return hardIO;
    default: return genericException;
  }
}

void CFileException::ThrowOsError(LONG osError, LPCWSTR fileName) {
  AfxThrowFileException(OsErrorToException(osError), osError, fileName);
}

CString CFileException::Message() const {
  const CString name = m_strFileName.IsEmpty() ? CString(L"an unnamed file") : m_strFileName;
  CString text;
  // OsErrorToException does not produce removeCurrentDir or directoryFull; these texts appear when
  // a thrower sets the cause itself. The cause none also has a text, so GetErrorMessage returns
  // TRUE for it.
  switch (m_cause) {
    case none: return CString(L"No error occurred.");
    case fileNotFound: text.Format(L"%s was not found.", name); break;
    case badPath: text.Format(L"%s contains an invalid path.", name); break;
    case tooManyOpenFiles: text.Format(L"%s could not be opened because there are too many open files.", name); break;
    case accessDenied: text.Format(L"Access to %s was denied.", name); break;
    case invalidFile: text.Format(L"An invalid file handle was associated with %s.", name); break;
    case removeCurrentDir: text.Format(L"%s could not be removed because it is the current directory.", name); break;
    case directoryFull: text.Format(L"%s could not be created because the directory is full.", name); break;
    case badSeek: text.Format(L"Seek failed on %s.", name); break;
    case hardIO: text.Format(L"A hardware I/O error was reported while accessing %s.", name); break;
    case sharingViolation: text.Format(L"A sharing violation occurred while accessing %s.", name); break;
    case lockViolation: text.Format(L"A locking violation occurred while accessing %s.", name); break;
    case diskFull: text.Format(L"Disk full while accessing %s.", name); break;
    case endOfFile: text.Format(L"An attempt was made to access %s past its end.", name); break;
    default: text.Format(L"An unexpected error occurred while accessing %s.", name); break;
  }
  return text;
}

void AfxThrowFileException(int cause, LONG osError, LPCWSTR fileName) {
  // A handler must catch a pointer, CFileException* or CException*; one that catches by reference
  // does not match.
  throw new CFileException(cause, osError, fileName);
}
