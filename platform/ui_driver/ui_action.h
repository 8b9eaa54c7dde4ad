// What a user does to a window and what a user sees of it, in a form that
// both UI drivers share: the scripted driver of the tests and the text
// driver of the host. The action syntax is described in docs/ui-driver.md.
#pragma once
#include <string>
#include <vector>

namespace qzplat {

// One action on a control: a verb and its arguments, e.g. "click" on
// control 368, or "edit" with the arguments "3", "2", "2*3" on a grid.
struct UiAction {
  std::wstring verb;
  std::vector<std::wstring> args;
};

// What a window shows a user: its kind ("button", "tree", "grid"...), its
// text, its states ("checked", "disabled"...) and further lines of content
// (the items of a list, the rows of a tree or a grid), in display order.
struct UiDescription {
  std::wstring kind;
  std::wstring text;
  std::vector<std::wstring> states;
  std::vector<std::wstring> lines;
};

// The outcome of an action: empty when done, else why it could not be done.
using UiActionError = std::wstring;

}  // namespace qzplat
