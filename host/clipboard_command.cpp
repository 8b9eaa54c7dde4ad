#include "host/clipboard_command.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/acad/ed/command_line.h"
#include "platform/win/clipboard.h"

namespace qzhost {
namespace {

std::wstring Unescape(const std::wstring& text) {
  std::wstring out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != L'\\' || i + 1 == text.size()) {
      out += text[i];
      continue;
    }
    const wchar_t next = text[++i];
    if (next == L't') out += L'\t';
    else if (next == L'n') out += L'\n';
    else if (next == L'r') out += L'\r';
    else out += next;
  }
  return out;
}

}  // namespace

void AddClipboardCommand() {
  qzplat::CommandLine::Instance().AddBuiltIn(L"HOSTCLIPBOARD", [](const std::vector<std::wstring>& args) {
    std::wstring text;
    for (const auto& word : args) text += (text.empty() ? L"" : L" ") + word;
    if (text.empty()) qzplat::ResetClipboard();
    else qzplat::SetClipboardText(Unescape(text));
    // The clipboard owns its block until emptied: empty it when the host ends.
    static const bool registered = std::atexit([] { qzplat::ResetClipboard(); }) == 0;
    (void)registered;
  });
}

}  // namespace qzhost
