// The kernel's file and directory functions, on the native tree. Paths go
// through qzplat::MapPath (path_map.h); failures leave the system's error
// codes (winerror.h) in GetLastError.
#pragma once
#include "platform/win/windef.h"

struct SECURITY_ATTRIBUTES;
using LPSECURITY_ATTRIBUTES = SECURITY_ATTRIBUTES*;

struct FILETIME {
  DWORD dwLowDateTime = 0;
  DWORD dwHighDateTime = 0;
};

constexpr DWORD FILE_ATTRIBUTE_READONLY = 0x1;
constexpr DWORD FILE_ATTRIBUTE_HIDDEN = 0x2;
constexpr DWORD FILE_ATTRIBUTE_SYSTEM = 0x4;
constexpr DWORD FILE_ATTRIBUTE_DIRECTORY = 0x10;
constexpr DWORD FILE_ATTRIBUTE_ARCHIVE = 0x20;
constexpr DWORD FILE_ATTRIBUTE_NORMAL = 0x80;
constexpr DWORD FILE_ATTRIBUTE_TEMPORARY = 0x100;
constexpr DWORD INVALID_FILE_ATTRIBUTES = 0xFFFFFFFF;

constexpr DWORD MOVEFILE_REPLACE_EXISTING = 0x1;
constexpr DWORD MOVEFILE_COPY_ALLOWED = 0x2;
constexpr DWORD MOVEFILE_DELAY_UNTIL_REBOOT = 0x4;
constexpr DWORD MOVEFILE_WRITE_THROUGH = 0x8;

// Directories. CreateDirectoryW makes one level: an existing name gives
// ERROR_ALREADY_EXISTS, a missing parent ERROR_PATH_NOT_FOUND. The security
// attributes are ignored.
BOOL CreateDirectoryW(LPCWSTR path, LPSECURITY_ATTRIBUTES sa);
// A directory that is not empty gives ERROR_DIR_NOT_EMPTY; a file ERROR_DIRECTORY.
BOOL RemoveDirectoryW(LPCWSTR path);

// Files. DeleteFileW refuses directories (ERROR_ACCESS_DENIED).
BOOL DeleteFileW(LPCWSTR path);
// Copies contents, permission bits and the last write time. With failIfExists
// an existing target gives ERROR_FILE_EXISTS. The target is written beside
// itself first and then renamed over, so a failed copy leaves it as it was.
BOOL CopyFileW(LPCWSTR existing, LPCWSTR target, BOOL failIfExists);
// Renames a file or directory. Without MOVEFILE_REPLACE_EXISTING an existing
// target gives ERROR_ALREADY_EXISTS; with it a file target is replaced (a
// directory target gives ERROR_ACCESS_DENIED). Across devices a file is
// copied and deleted when MOVEFILE_COPY_ALLOWED is set, otherwise
// ERROR_NOT_SAME_DEVICE. MOVEFILE_DELAY_UNTIL_REBOOT is not supported.
BOOL MoveFileExW(LPCWSTR existing, LPCWSTR target, DWORD flags);
BOOL MoveFileW(LPCWSTR existing, LPCWSTR target);

// FILE_ATTRIBUTE_DIRECTORY for a directory, FILE_ATTRIBUTE_ARCHIVE for a file,
// with FILE_ATTRIBUTE_READONLY when its owner may not write it;
// INVALID_FILE_ATTRIBUTES when absent.
DWORD GetFileAttributesW(LPCWSTR path);

// Search: "*" matches any run of characters, "?" any one; "*.*" matches every
// name, with a dot or without. Names match regardless of case, as on the
// target. A listing is taken whole at FindFirstFileW, "." and ".." first (they
// are listed for a pattern in any directory but the root), the rest in the
// order of their case-folded names.
struct WIN32_FIND_DATAW {
  DWORD dwFileAttributes = 0;
  FILETIME ftCreationTime;
  FILETIME ftLastAccessTime;
  FILETIME ftLastWriteTime;
  DWORD nFileSizeHigh = 0;
  DWORD nFileSizeLow = 0;
  DWORD dwReserved0 = 0;
  DWORD dwReserved1 = 0;
  WCHAR cFileName[MAX_PATH] = {};
  WCHAR cAlternateFileName[14] = {};
};
using LPWIN32_FIND_DATAW = WIN32_FIND_DATAW*;

// No match gives ERROR_FILE_NOT_FOUND; a missing directory ERROR_PATH_NOT_FOUND.
HANDLE FindFirstFileW(LPCWSTR pattern, LPWIN32_FIND_DATAW data);
// The end of the listing gives FALSE with ERROR_NO_MORE_FILES.
BOOL FindNextFileW(HANDLE find, LPWIN32_FIND_DATAW data);
BOOL FindClose(HANDLE find);

// The temporary directory (TMPDIR, else /tmp), ending in "/". Returns the
// length without the terminating zero, or the size needed when the buffer is
// too small.
DWORD GetTempPathW(DWORD bufferLength, LPWSTR buffer);
// With unique 0, creates an empty file "<first 3 of prefix><hex>.tmp" in dir
// that did not exist before; otherwise only forms the name from unique. The
// buffer must hold MAX_PATH characters. Returns the number used, 0 on failure.
UINT GetTempFileNameW(LPCWSTR dir, LPCWSTR prefix, UINT unique, LPWSTR tempFileName);

// The file of a module: the running program for a null handle, otherwise the
// path registered for the handle (qzplat::RegisterModuleFileName). Returns
// the length copied; a short buffer gets the truncated path and
// ERROR_INSUFFICIENT_BUFFER.
DWORD GetModuleFileNameW(HMODULE module, LPWSTR buffer, DWORD size);

namespace qzplat {
// The host records the file of each module it loads (a path with "/" or "\").
void RegisterModuleFileName(HMODULE module, const wchar_t* path);
}  // namespace qzplat
