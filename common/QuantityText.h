// A quantity as the module writes it: fixed-point text with the trailing
// zeros and a trailing point cut.
#pragma once
#include "platform/text/cstring.h"

// "%.<decimals>f" of value plus 1e-10, without trailing zeros or a trailing
// point; zeros before the point stay (3 decimals: 2.5 -> "2.5", 10 -> "10").
CString QuantityText(double value, int decimals);
