// The suite's number texts for display.
#pragma once
#include "platform/text/cstring.h"

namespace QzMfc::Fun {

// The value with exactly the given number of decimals (0 to 10), rounded
// half away from zero: DoubleToString(2.5, 3) == "2.500".
CString DoubleToString(double value, int decimals);

}  // namespace QzMfc::Fun
