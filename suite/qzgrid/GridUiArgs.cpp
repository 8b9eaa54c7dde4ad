#include "suite/qzgrid/GridUiArgs.h"

#include "platform/win/winuser.h"
#include "platform/text/crt.h"

namespace qzgrid {

std::optional<int> ParseUiNumber(const std::wstring& text) {
  if (text.empty() || text.size() > 9) return std::nullopt;
  for (wchar_t c : text)
    if (c < L'0' || c > L'9') return std::nullopt;
  return _wtoi(text.c_str());
}

std::optional<int> ParseUiColumn(const std::wstring& text, int columnCount,
                                 const std::function<int(const std::wstring&)>& match) {
  if (auto n = ParseUiNumber(text)) {
    if (*n >= 1 && *n <= columnCount) return *n - 1;
    return std::nullopt;
  }
  const int c = match(text);
  if (c < 0) return std::nullopt;
  return c;
}

UINT UiKeyCode(const std::wstring& name) {
  struct Key {
    const wchar_t* name;
    UINT code;
  };
  static const Key keys[] = {
      {L"Return", VK_RETURN}, {L"Enter", VK_RETURN}, {L"Escape", VK_ESCAPE}, {L"Esc", VK_ESCAPE},
      {L"Tab", VK_TAB},       {L"F2", VK_F2},        {L"Up", VK_UP},         {L"Down", VK_DOWN},
      {L"Left", VK_LEFT},     {L"Right", VK_RIGHT},  {L"Delete", VK_DELETE}, {L"Home", VK_HOME},
      {L"End", VK_END},
  };
  for (const Key& k : keys)
    if (_wcsicmp(k.name, name.c_str()) == 0) return k.code;
  return 0;
}

}  // namespace qzgrid
