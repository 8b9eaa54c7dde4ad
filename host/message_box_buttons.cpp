/*
 * Maps a message box style to its buttons and their answer words; the default button and the word
 * lookup both work from the list ButtonsOf returns.
 */
#include "host/message_box_buttons.h"

#include "platform/text/crt.h"

namespace qzhost {
namespace {
constexpr UINT kAbortRetryIgnore = 0x2;
constexpr UINT kRetryCancel = 0x5;
constexpr UINT kDefaultButtonMask = 0xF00;
}  // namespace

std::vector<MessageBoxButton> ButtonsOf(UINT flags) {
  switch (flags & MB_TYPEMASK) {
    case MB_OKCANCEL: return {{IDOK, L"ok"}, {IDCANCEL, L"cancel"}};
    case kAbortRetryIgnore: return {{IDABORT, L"abort"}, {IDRETRY, L"retry"}, {IDIGNORE, L"ignore"}};
    case MB_YESNOCANCEL: return {{IDYES, L"yes"}, {IDNO, L"no"}, {IDCANCEL, L"cancel"}};
    case MB_YESNO: return {{IDYES, L"yes"}, {IDNO, L"no"}};
    case kRetryCancel: return {{IDRETRY, L"retry"}, {IDCANCEL, L"cancel"}};
    // Any other style gets a lone OK button, so the list is never empty and DefaultButtonOf can
    // fall back on index 0.
    default: return {{IDOK, L"ok"}};
  }
}

int DefaultButtonOf(UINT flags) {
  const auto buttons = ButtonsOf(flags);
  // MB_YESNO with MB_DEFBUTTON2 (0x100) gives index 1, IDNO; with MB_DEFBUTTON3 (0x200) index 2 is
  // past the end and the first button, IDYES, is taken.
  const std::size_t index = (flags & kDefaultButtonMask) >> 8;
  return buttons[index < buttons.size() ? index : 0].id;
}

std::optional<int> ButtonForWord(UINT flags, const std::wstring& word) {
  for (const auto& b : ButtonsOf(flags))
    if (_wcsicmp(b.word, word.c_str()) == 0) return b.id;
  return std::nullopt;
}

const wchar_t* ButtonWord(int id) {
  switch (id) {
    case IDOK: return L"ok";
    case IDCANCEL: return L"cancel";
    case IDABORT: return L"abort";
    case IDRETRY: return L"retry";
    case IDIGNORE: return L"ignore";
    case IDYES: return L"yes";
    case IDNO: return L"no";
    default: return L"?";
  }
}

}  // namespace qzhost
