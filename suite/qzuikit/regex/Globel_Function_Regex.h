// The suite's named text patterns (the spelling of the class is the suite's).
#pragma once
#include "platform/text/cstring.h"

namespace Globel_Function {

// Non-zero when text matches the named pattern. Known names:
//   "($shishu$)"   a real number: optional sign, digits with an optional
//                  fraction or a fraction alone ("3", "-0.5", "12.", ".5");
//                  the empty text and blanks do not match.
// An unknown pattern name matches nothing.
int CheckRegex_RegName(const CString& text, const CString& patternName);

}  // namespace Globel_Function
