// Reading typed answers as numbers and points. The whole answer (blanks
// around it aside) must be the value; anything else is not a value.
#pragma once
#include <optional>
#include <string>

namespace qzplat {

std::optional<int> ParseIntAnswer(const std::wstring& text);
std::optional<double> ParseRealAnswer(const std::wstring& text);

// "x,y" (at elevation 0) or "x,y,z"; "@dx,dy[,dz]" is relative to
// the base point, and "@" alone is the base point.
struct ParsedPoint {
  double x = 0, y = 0, z = 0;
};
std::optional<ParsedPoint> ParsePointAnswer(const std::wstring& text, const double base[3]);

// The answer without blanks around it.
std::wstring TrimAnswer(const std::wstring& text);

}  // namespace qzplat
