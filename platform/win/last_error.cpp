/*
 * Keeps the last Windows error code for each thread and turns codes into English text. A code
 * stored by SetLastError stays until the same thread stores another. ErrorText works only on the
 * code it is given and does not look at the stored one.
 */
#include "platform/win/winerror.h"

namespace {
// One copy per thread, so a failure on one thread cannot overwrite the code another is about to
// read, and no lock is needed. A new thread starts with ERROR_SUCCESS.
thread_local DWORD t_lastError = ERROR_SUCCESS;
}

// Reading does not clear the code, so a value left by an earlier failure is still returned after a
// call that stores nothing.
DWORD GetLastError() { return t_lastError; }
void SetLastError(DWORD code) { t_lastError = code; }

namespace qzplat {

// The texts begin in lower case and have no full stop; keep that form for new codes. Neither the
// stored error nor the system's language plays a part.
std::wstring ErrorText(DWORD code) {
  switch (code) {
    case ERROR_SUCCESS: return L"the operation completed successfully";
    case ERROR_FILE_NOT_FOUND: return L"the file cannot be found";
    case ERROR_PATH_NOT_FOUND: return L"the path cannot be found";
    case ERROR_TOO_MANY_OPEN_FILES: return L"too many open files";
    case ERROR_ACCESS_DENIED: return L"access is denied";
    case ERROR_INVALID_HANDLE: return L"the handle is invalid";
    case ERROR_NOT_ENOUGH_MEMORY: return L"not enough memory";
    case ERROR_INVALID_DATA: return L"the data is invalid";
    case ERROR_INVALID_DRIVE: return L"a path with a drive letter cannot be mapped onto this file system";
    case ERROR_NOT_SAME_DEVICE: return L"the file cannot be moved to another device";
    case ERROR_NO_MORE_FILES: return L"there are no more files";
    case ERROR_WRITE_PROTECT: return L"the medium is write-protected";
    case ERROR_SEEK: return L"the position cannot be reached";
    case ERROR_GEN_FAILURE: return L"the device does not work";
    case ERROR_SHARING_VIOLATION: return L"the file is in use";
    case ERROR_HANDLE_EOF: return L"the end of the file was reached";
    case ERROR_FILE_EXISTS: return L"the file exists";
    case ERROR_INVALID_PARAMETER: return L"the parameter is incorrect";
    case ERROR_DISK_FULL: return L"there is not enough space on the disk";
    case ERROR_INSUFFICIENT_BUFFER: return L"the buffer is too small";
    case ERROR_INVALID_NAME: return L"the file name, directory name or volume label syntax is incorrect";
    case ERROR_MOD_NOT_FOUND: return L"the module cannot be found";
    case ERROR_NEGATIVE_SEEK: return L"a position before the start of the file was asked for";
    case ERROR_DIR_NOT_EMPTY: return L"the directory is not empty";
    case ERROR_BAD_PATHNAME: return L"the path is not a full path";
    case ERROR_ALREADY_EXISTS: return L"the file or directory already exists";
    case ERROR_FILENAME_EXCED_RANGE: return L"the file name is too long";
    case ERROR_FILE_TOO_LARGE: return L"the file is too large";
    case ERROR_MORE_DATA: return L"more data is available";
    case ERROR_DIRECTORY: return L"the directory name is invalid";
    case ERROR_NO_UNICODE_TRANSLATION: return L"the text cannot be written in the file's code page";
    case ERROR_CANCELLED: return L"the operation was cancelled";
    case ERROR_CLIPBOARD_NOT_OPEN: return L"the clipboard is not open";
    case ERROR_CANT_RESOLVE_FILENAME: return L"the name cannot be resolved";
    // A code without a text of its own still shows its number: 9999 gives "error 9999".
    default: return L"error " + std::to_wstring(code);
  }
}

}  // namespace qzplat
