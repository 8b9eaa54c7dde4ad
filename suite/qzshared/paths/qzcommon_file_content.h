// The suite's whole-file texts: a file read into one text and one text
// written as a whole file. Paths are the module's ("\" separators).
#pragma once
#include "platform/collections/afxtempl.h"
#include "platform/text/cstring.h"
#include "platform/win/windef.h"

namespace qzcommon {

// The file's text: UTF-8 (a BOM skipped), or CP936 when its bytes are not
// UTF-8. text is emptied first; FALSE (text empty) when the file cannot be
// read.
BOOL GetFileContent(const CString& path, CString& text);
// Writes text as UTF-8 without BOM, replacing the file at once (written
// beside it and renamed over it); FALSE (an existing file left as it was)
// when it cannot be written.
BOOL SaveFileContent(const CString& path, const CString& text);

}  // namespace qzcommon

namespace QzMfc::Fun {

// The names of the files (not folders) that match pattern ("dir\*.*"),
// without their extension (the part from the last "." on), in the order of
// their case-folded names; names is emptied first. A missing folder gives
// none.
void ScanFolder_NoExtendName(const CString& pattern, CStringArray& names);
// Creates the folder and every missing folder above it; TRUE when it exists
// afterwards.
BOOL CreateFolderPath(const CString& path);

}  // namespace QzMfc::Fun
