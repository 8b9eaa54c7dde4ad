// The host's LINE command: lines drawn into the current drawing's model
// space from typed points. The first prompt takes the start point, each
// next point ends a line and starts the next one, Enter (or a cancel) ends
// the command, and from the third point on "C" closes the figure with a
// line back to the first point. The words after LINE answer the first
// prompts, as for any command.
#pragma once
#include <string>
#include <vector>

namespace qzhost {

inline constexpr const wchar_t* kLineFirstPrompt = L"\n指定第一个点: ";
inline constexpr const wchar_t* kLineNextPrompt = L"\n指定下一点: ";
inline constexpr const wchar_t* kLineNextOrClosePrompt = L"\n指定下一点或 [闭合(C)]: ";

void RunLineCommand(const std::vector<std::wstring>& args);

}  // namespace qzhost
