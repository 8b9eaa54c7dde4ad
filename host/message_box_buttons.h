// The buttons of a message box by its style, and the words a script or a
// user answers with ("ok", "cancel", "yes", "no", "abort", "retry", "ignore").
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/win/windef.h"

namespace qzhost {

struct MessageBoxButton {
  int id;              // IDOK, IDYES ...
  const wchar_t* word; // "ok", "yes" ...
};

// In the order the box shows them.
std::vector<MessageBoxButton> ButtonsOf(UINT flags);
// The default button: the first, or the one MB_DEFBUTTON2/3 names.
int DefaultButtonOf(UINT flags);
// The button a word answers, when the box has it.
std::optional<int> ButtonForWord(UINT flags, const std::wstring& word);
// "ok", "yes" ... of a button id; "?" for an unknown one.
const wchar_t* ButtonWord(int id);

}  // namespace qzhost
