// The host's CIRCLE and ARC commands, drawing into the current drawing's
// model space.
//   CIRCLE: the centre ("指定圆的圆心: ") and the radius ("指定圆的半径: ",
//           a positive number).
//   ARC:    three points on the arc, as the CAD host's default way: the
//           start, a point the arc passes through, and the end. Three points
//           on one line make no arc: the end point is asked again.
// Each prints the handle of what it made. The words after the command's
// name answer its first prompts.
#pragma once
#include <string>
#include <vector>

namespace qzhost {

inline constexpr const wchar_t* kCircleCenterPrompt = L"\n指定圆的圆心: ";
inline constexpr const wchar_t* kCircleRadiusPrompt = L"\n指定圆的半径: ";
inline constexpr const wchar_t* kArcStartPrompt = L"\n指定圆弧的起点: ";
inline constexpr const wchar_t* kArcSecondPrompt = L"\n指定圆弧的第二个点: ";
inline constexpr const wchar_t* kArcEndPrompt = L"\n指定圆弧的端点: ";

void RunCircleCommand(const std::vector<std::wstring>& args);
void RunArcCommand(const std::vector<std::wstring>& args);

// The arc through three points of the xy plane, counter-clockwise from its
// start angle to its end angle (radians), at the first point's elevation.
// False when the points lie on one line (or two coincide).
struct ThreePointArc {
  double cx = 0, cy = 0, z = 0, radius = 0, startAngle = 0, endAngle = 0;
};
bool ArcThroughThreePoints(const double p1[3], const double p2[3], const double p3[3], ThreePointArc& arc);

}  // namespace qzhost
