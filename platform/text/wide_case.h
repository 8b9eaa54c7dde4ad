#pragma once

namespace qzplat {
// Lower-case mapping that does not depend on the process locale.
wchar_t FoldCase(wchar_t c);
wchar_t UpperCase(wchar_t c);
}  // namespace qzplat
