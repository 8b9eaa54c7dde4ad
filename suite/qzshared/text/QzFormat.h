// The suite's number formatting for texts the host reads back (command
// lines): always in the "C" locale, whatever the process's locale.
#pragma once
#include "platform/text/cstring.h"

namespace QzFormat {

// Fixed notation with six decimals, trailing zeros and a bare point
// removed ("26000", "-12.5", "0.333333"); -0 gives "0". A value that is not
// finite gives "nan" or "inf" with its sign.
CString ToCStr(double value);

}  // namespace QzFormat
