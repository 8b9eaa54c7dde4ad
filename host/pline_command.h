// The host's PLINE command: a lightweight polyline into the current
// drawing's model space. "指定起点: " takes the first vertex; each next
// point adds a vertex. "凸度(B)" asks for the bulge of the segment that the
// next point (or "闭合(C)") draws: tan(sweep/4), positive for a
// counter-clockwise arc, 0 straight; each segment starts straight again.
// From the second vertex on, "C" closes the polyline with a segment back to
// the first vertex and ends. Enter (or ^C) ends it open; fewer than two
// vertices make no polyline. The handle of the polyline is printed. The
// words after PLINE answer its first prompts, so
//   PLINE 0,0 4000,0 B 1 4000,2000 0,2000 C
// draws a closed outline whose right side is a half circle.
#pragma once
#include <string>
#include <vector>

namespace qzhost {

inline constexpr const wchar_t* kPlineStartPrompt = L"\n指定起点: ";
inline constexpr const wchar_t* kPlineNextPrompt = L"\n指定下一个点或 [凸度(B)]: ";
inline constexpr const wchar_t* kPlineNextOrClosePrompt = L"\n指定下一个点或 [凸度(B)/闭合(C)]: ";
inline constexpr const wchar_t* kPlineBulgePrompt = L"\n指定下一段的凸度 <0>: ";

void RunPlineCommand(const std::vector<std::wstring>& args);

}  // namespace qzhost
