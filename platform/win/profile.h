// The kernel's INI ("profile") functions on files of the native tree.
//
// Reading: section and key names match regardless of case and of blanks
// around them; a value is trimmed of blanks and unquoted when matching quotes
// ('...' or "...") enclose it; a line whose first non-blank character is ';'
// is a comment (a ';' inside a value is part of the value, as lists such as
// "1;2;3" need); the first section of a name counts, and in it the first key.
// The file is read as UTF-8, with a BOM skipped, or as CP936 when its bytes
// are not valid UTF-8. A missing file reads as an empty one (last error
// ERROR_FILE_NOT_FOUND). A file name without a directory is taken from the
// current directory.
//
// Writing replaces the file at once (a new file beside it, then a rename) and
// keeps the other sections, the comments, the order, the line ends and the
// bytes of every line it does not edit; edited lines take the file's encoding.
#pragma once
#include "platform/win/windef.h"

// The value, or the default (trailing blanks cut; NULL reads as "") when the
// section or key is absent. At most size-1 characters and a zero are stored;
// returns the number stored without the zero (size-1 when cut short).
// A NULL key lists the section's keys, a NULL section the file's sections:
// each name ends in a zero and the list in another; a list cut short ends in
// two zeros and returns size-2.
DWORD GetPrivateProfileStringW(LPCWSTR section, LPCWSTR key, LPCWSTR defaultValue, LPWSTR buffer,
                               DWORD size, LPCWSTR fileName);
DWORD GetPrivateProfileSectionNamesW(LPWSTR buffer, DWORD size, LPCWSTR fileName);

// The leading integer of the value: decimal, or hexadecimal after "0x", with
// an optional sign; the default when the section or key is absent or the
// value is empty.
UINT GetPrivateProfileIntW(LPCWSTR section, LPCWSTR key, int defaultValue, LPCWSTR fileName);

// Sets key=value in the section, adding the section at the end of the file and
// the key after the section's last key when absent. A NULL value removes the
// key, a NULL key the whole section. FALSE with the last error when the file
// cannot be written: ERROR_INVALID_PARAMETER for a NULL section or file name
// and for a text that would break the file's lines (a line break in any of the
// three, "]" in the section, "=" in the key or a key beginning with "[" or
// ";"); ERROR_NO_UNICODE_TRANSLATION when a CP936 file cannot hold the text,
// when a name or value is not Unicode (a surrogate, a value past U+10FFFF),
// and when the edit would change the file's encoding (a file read as CP936
// whose edited bytes would read as UTF-8): nothing is ever replaced.
BOOL WritePrivateProfileStringW(LPCWSTR section, LPCWSTR key, LPCWSTR value, LPCWSTR fileName);
