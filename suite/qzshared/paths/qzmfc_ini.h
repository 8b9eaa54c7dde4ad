// Reading one value of an INI file through the kernel's profile functions
// (their rules: names match regardless of case, the first section and key of
// a name count, values are trimmed and unquoted, ";" starts a comment line).
#pragma once
#include "platform/text/cstring.h"
#include "platform/win/windef.h"

namespace QzMfc::Fun {

// TRUE and the key's text in value; FALSE and an empty value when the file,
// the section or the key is missing. `file` may use "\" separators.
BOOL ReadIniFileInfo(const CString& section, const CString& key, CString& value, const CString& file);

}  // namespace QzMfc::Fun
