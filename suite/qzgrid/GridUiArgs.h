// Reading the arguments of the UI drivers' actions on a grid: rows are
// counted from 1 as a user counts them (0 is the header row), columns from 1
// or named by caption, title or field name; keys by name.
#pragma once
#include <functional>
#include <optional>
#include <string>

#include "platform/win/windef.h"

namespace qzgrid {

// A whole number of decimal digits; nothing for any other text.
std::optional<int> ParseUiNumber(const std::wstring& text);

// A column: a number from 1, or a name `match` recognises (returns the
// 0-based column or -1). Nothing when neither fits.
std::optional<int> ParseUiColumn(const std::wstring& text, int columnCount,
                                 const std::function<int(const std::wstring&)>& match);

// The virtual-key code of a key name ("Return", "Escape", "Tab", "F2",
// "Up", "Down", "Left", "Right", "Delete", "Home", "End"); 0 when unknown.
UINT UiKeyCode(const std::wstring& name);

}  // namespace qzgrid
