// Splitting a text at a separator. Empty parts between two separators are
// kept (a table row keeps its empty cells); the empty part after a trailing
// separator is not a part ("1|2|" gives "1", "2"); an empty text gives none.
#pragma once
#include "platform/collections/afxtempl.h"
#include "platform/text/cstring.h"

namespace QzMfc::Fun {

// Returns the number of parts; parts is emptied first. An empty separator
// gives the whole text as one part.
int SplitCString(const CString& text, CStringArray& parts, const CString& separator);
int Split(const CString& text, const CString& separator, CStringArray& parts);

}  // namespace QzMfc::Fun
