#include "platform/acad/ed/input_parse.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <cwctype>
#include <vector>

namespace qzplat {
namespace {

bool IsDigit(wchar_t c) { return c >= L'0' && c <= L'9'; }

// A decimal number over the whole of s: sign, digits with one point, exponent.
std::optional<double> ParseNumber(const std::wstring& s) {
  std::size_t i = 0;
  if (i < s.size() && (s[i] == L'+' || s[i] == L'-')) ++i;
  std::size_t digits = 0;
  while (i < s.size() && IsDigit(s[i])) { ++i; ++digits; }
  if (i < s.size() && s[i] == L'.') {
    ++i;
    while (i < s.size() && IsDigit(s[i])) { ++i; ++digits; }
  }
  if (digits == 0) return std::nullopt;
  if (i < s.size() && (s[i] == L'e' || s[i] == L'E')) {
    std::size_t j = i + 1;
    if (j < s.size() && (s[j] == L'+' || s[j] == L'-')) ++j;
    std::size_t expDigits = 0;
    while (j < s.size() && IsDigit(s[j])) { ++j; ++expDigits; }
    if (expDigits == 0) return std::nullopt;
    i = j;
  }
  if (i != s.size()) return std::nullopt;
  // The characters are plain ASCII here, so the narrow copy is exact; from_chars
  // reads it without regard to the process locale.
  const std::string narrow(s.begin(), s.end());
  const char* first = narrow.c_str() + (narrow[0] == '+' ? 1 : 0);
  double v = 0;
  const auto [end, ec] = std::from_chars(first, narrow.c_str() + narrow.size(), v);
  if (ec != std::errc() || end != narrow.c_str() + narrow.size() || !std::isfinite(v)) return std::nullopt;
  return v;
}

std::vector<std::wstring> SplitCommas(const std::wstring& s) {
  std::vector<std::wstring> parts(1);
  for (wchar_t c : s) {
    if (c == L',') parts.emplace_back();
    else parts.back() += c;
  }
  return parts;
}

}  // namespace

std::wstring TrimAnswer(const std::wstring& text) {
  std::size_t b = 0, e = text.size();
  while (b < e && std::iswspace(static_cast<wint_t>(text[b]))) ++b;
  while (e > b && std::iswspace(static_cast<wint_t>(text[e - 1]))) --e;
  return text.substr(b, e - b);
}

std::optional<int> ParseIntAnswer(const std::wstring& text) {
  const std::wstring s = TrimAnswer(text);
  std::size_t i = 0;
  if (i < s.size() && (s[i] == L'+' || s[i] == L'-')) ++i;
  if (i == s.size()) return std::nullopt;
  long long v = 0;
  for (std::size_t j = i; j < s.size(); ++j) {
    if (!IsDigit(s[j])) return std::nullopt;
    v = v * 10 + (s[j] - L'0');
    if (v > static_cast<long long>(INT_MAX) + 1) return std::nullopt;
  }
  if (s[0] == L'-') v = -v;
  if (v < INT_MIN || v > INT_MAX) return std::nullopt;
  return static_cast<int>(v);
}

std::optional<double> ParseRealAnswer(const std::wstring& text) { return ParseNumber(TrimAnswer(text)); }

std::optional<ParsedPoint> ParsePointAnswer(const std::wstring& text, const double base[3]) {
  std::wstring s = TrimAnswer(text);
  bool relative = false;
  if (!s.empty() && s[0] == L'@') {
    relative = true;
    s = TrimAnswer(s.substr(1));
    if (s.empty()) return ParsedPoint{base[0], base[1], base[2]};
  }
  const auto parts = SplitCommas(s);
  if (parts.size() < 2 || parts.size() > 3) return std::nullopt;
  double v[3] = {0, 0, 0};
  for (std::size_t i = 0; i < parts.size(); ++i) {
    const auto n = ParseNumber(TrimAnswer(parts[i]));
    if (!n) return std::nullopt;
    v[i] = *n;
  }
  if (relative) return ParsedPoint{base[0] + v[0], base[1] + v[1], base[2] + v[2]};
  return ParsedPoint{v[0], v[1], v[2]};
}

}  // namespace qzplat
