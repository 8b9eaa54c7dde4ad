// The suite's list helpers on texts.
#pragma once
#include "platform/collections/afxtempl.h"
#include "platform/text/cstring.h"

namespace qzcommon {

// The pieces of text between the separators, every empty piece kept (also
// the one after a trailing separator); an empty text gives no piece. An
// empty separator gives the whole text as one piece. Returns the count.
int Split(const CString& text, const CString& separator, CStringArray& pieces);

// The index of the first element equal to text (exact, case-sensitive), or -1.
int LookUpStringArray(const CStringArray& array, const CString& text);

}  // namespace qzcommon
