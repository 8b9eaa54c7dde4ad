// The suite's named text patterns (the spelling of the class is the suite's).
#pragma once
#include "platform/text/cstring.h"

namespace Globel_Function {

// Non-zero when text matches the named pattern. Known names:
//   "($shishu$)"   a real number: optional sign, digits with an optional
//                  fraction or a fraction alone ("3", "-0.5", "12.", ".5");
//                  the empty text and blanks do not match.
//   "($zongjin$)"  longitudinal bars by count: count, steel grade letter
//                  (A to E) and diameter, parts joined by "+", an optional
//                  row split after a blank ("4C22", "2C25+2C22", "6C25 4/2");
//   "($gujin$)"    stirrups: an optional count, grade and diameter, "@" and
//                  the spacing, an optional second spacing after "/" and
//                  legs in brackets ("A8@100/200", "C10@150(4)");
//   "($fenbujin$)" distributed bars: grade and diameter, "@" and the
//                  spacing ("C12@200").
// Letters match in either case; blanks around the text do not count.
// An unknown pattern name matches nothing.
int CheckRegex_RegName(const CString& text, const CString& patternName);

}  // namespace Globel_Function
