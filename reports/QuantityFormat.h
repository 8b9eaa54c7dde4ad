// The quantity formatter of the formula engine, as the region-check pages
// use it. The module installs it when it loads; until then quantities are
// written as "%f" gives them.
#pragma once
#include <functional>

#include "platform/text/cstring.h"

namespace reports {

using QuantityFormatter = std::function<CString(const CString&)>;
void SetQuantityFormatter(QuantityFormatter formatter);
QuantityFormatter GetQuantityFormatter();

}  // namespace reports
