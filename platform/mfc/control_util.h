// Small helpers the control classes share: addressing items in user
// actions and showing texts in descriptions.
#pragma once
#include <string>
#include <vector>

#include "platform/mfc/window_table.h"

namespace qzplat::wm {

// "3" or "#3": an index from 0; false for anything else.
bool ParseIndex(const std::wstring& arg, int& index);
// "0"/"1"/"2", "on"/"off", "checked"/"unchecked"; false for anything else.
bool ParseCheckState(const std::wstring& arg, int& state);
// A text in double quotes, with \" \\ \n escapes, as the renderer shows it.
std::wstring Quote(const std::wstring& text);
// Finds an item: "#2" is the index 2; any other text is an item's text
// (blanks at both ends ignored), and failing that a bare number is an
// index. -1 when there is none.
int FindByIndexOrText(const std::vector<std::wstring>& texts, const std::wstring& arg);
// The pieces of an item path from a root ("首层/墙"), split at "/"; "\/"
// is a slash inside a piece.
std::vector<std::wstring> SplitItemPath(const std::wstring& path);
// The siblings of a child window, in z-order.
std::vector<HWND> Siblings(HWND hwnd);

}  // namespace qzplat::wm
