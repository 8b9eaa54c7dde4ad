// Printing on the command line with the class library's format rules:
// "%s" takes a wide string, as on the target, and every argument is type
// checked. A "\n" in the text starts a new line of the command line.
#pragma once
#include <cstddef>

#include "platform/acad/db/adesk.h"
#include "platform/text/format_arg.h"

namespace qzplat {
int PrintFormattedOnCommandLine(const wchar_t* format, const FormatArg* args, std::size_t count);
}  // namespace qzplat

// Returns the number of characters printed.
template <class... A>
int acutPrintf(const ACHAR* format, const A&... args) {
  const FormatArg list[] = {FormatArg(args)..., FormatArg(0)};
  return qzplat::PrintFormattedOnCommandLine(format, list, sizeof...(A));
}
