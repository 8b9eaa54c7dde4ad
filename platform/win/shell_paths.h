// The shell's path helpers: existence tests and the directory maker that
// creates every missing level. Paths as in fileapi.h.
#pragma once
#include "platform/win/fileapi.h"

// TRUE when a file or a directory of that name exists.
BOOL PathFileExistsW(LPCWSTR path);
// FILE_ATTRIBUTE_DIRECTORY when the path is a directory, otherwise FALSE.
BOOL PathIsDirectoryW(LPCWSTR path);

// Creates the directory and every missing level above it. Returns
// ERROR_SUCCESS; ERROR_ALREADY_EXISTS when the directory was there;
// ERROR_FILE_EXISTS when a file holds the name; ERROR_BAD_PATHNAME for a
// relative path; ERROR_PATH_NOT_FOUND when a file stands where a level should
// be; or the failure of the level that could not be made. The window and the
// security attributes are ignored. Sets the last error to the same code.
int SHCreateDirectoryExW(HWND window, LPCWSTR path, const SECURITY_ATTRIBUTES* sa);
int SHCreateDirectory(HWND window, LPCWSTR path);
