#include "platform/acad/ed/acut_printf.h"

#include <string>

#include "platform/acad/host_console.h"

namespace qzplat {

int PrintFormattedOnCommandLine(const wchar_t* format, const FormatArg* args, std::size_t count) {
  if (!format) return 0;
  const std::wstring text = FormatList(format, args, count);
  HostConsole::Instance().Print(text);
  return static_cast<int>(text.size());
}

}  // namespace qzplat
