// The evaluator against a small reference of its grammar, written another
// way (tokens first, then precedence climbing):
//   expr := term (('+'|'-') term)*    term := unary (('*'|'/') unary)*
//   unary := ('+'|'-') unary | primary   primary := number | '(' expr ')'
//   number := digits ['.' digits] | '.' digits, then [e|E [+|-] digits]
// blanks are ' ', '\t' and U+3000; a division by zero and any number or
// step that is not finite are refused. Both must accept the same texts and
// give the same value, bit for bit.
#include <cmath>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "suite/qzshared/calc/qzcommon_calc.h"
#include "tests/fuzz/fuzz_check.h"

namespace {

struct Token {
  char op = 0;  // + - * / ( ) or 'n' for a number
  double value = 0;
};

bool IsDigit(wchar_t c) { return c >= L'0' && c <= L'9'; }

std::optional<std::vector<Token>> Tokens(const std::wstring& s) {
  std::vector<Token> out;
  std::size_t i = 0;
  while (i < s.size()) {
    const wchar_t c = s[i];
    if (c == L' ' || c == L'\t' || c == 0x3000) { ++i; continue; }
    if (std::wcschr(L"+-*/()", c) && c != 0) { out.push_back({static_cast<char>(c)}); ++i; continue; }
    if (!IsDigit(c) && c != L'.') return std::nullopt;
    std::string text;
    std::size_t digits = 0;
    while (i < s.size() && IsDigit(s[i])) { text += static_cast<char>(s[i++]); ++digits; }
    if (i < s.size() && s[i] == L'.') {
      text += '.';
      ++i;
      while (i < s.size() && IsDigit(s[i])) { text += static_cast<char>(s[i++]); ++digits; }
    }
    if (digits == 0) return std::nullopt;
    if (i < s.size() && (s[i] == L'e' || s[i] == L'E')) {
      std::size_t j = i + 1;
      std::string exp = "e";
      if (j < s.size() && (s[j] == L'+' || s[j] == L'-')) exp += static_cast<char>(s[j++]);
      if (j < s.size() && IsDigit(s[j])) {
        while (j < s.size() && IsDigit(s[j])) exp += static_cast<char>(s[j++]);
        text += exp;
        i = j;
      }
    }
    const double v = std::strtod(text.c_str(), nullptr);
    if (!std::isfinite(v)) return std::nullopt;
    out.push_back({'n', v});
  }
  return out;
}

class Reference {
 public:
  explicit Reference(const std::vector<Token>& t) : t_(t) {}
  std::optional<double> Run() {
    auto v = Climb(1);
    if (!v || pos_ != t_.size()) return std::nullopt;
    return v;
  }

 private:
  // 0 for what is no binary operator, so that it ends every climb.
  static int Level(char op) { return op == '+' || op == '-' ? 1 : op == '*' || op == '/' ? 2 : 0; }
  char Peek() const { return pos_ < t_.size() ? t_[pos_].op : 0; }

  // Precedence climbing: operators of at least minLevel, left to right.
  std::optional<double> Climb(int minLevel) {
    auto lhs = Unary();
    while (lhs && Level(Peek()) >= minLevel) {
      const char op = Peek();
      ++pos_;
      auto rhs = Climb(Level(op) + 1);
      if (!rhs) return std::nullopt;
      double v = 0;
      switch (op) {
        case '+': v = *lhs + *rhs; break;
        case '-': v = *lhs - *rhs; break;
        case '*': v = *lhs * *rhs; break;
        default:
          if (*rhs == 0.0) return std::nullopt;
          v = *lhs / *rhs;
      }
      if (!std::isfinite(v)) return std::nullopt;
      lhs = v;
    }
    return lhs;
  }

  std::optional<double> Unary() {
    const char op = Peek();
    if (op == '+' || op == '-') {
      ++pos_;
      auto v = Unary();
      if (!v) return std::nullopt;
      return op == '-' ? -*v : *v;
    }
    if (op == '(') {
      ++pos_;
      auto v = Climb(1);
      if (!v || Peek() != ')') return std::nullopt;
      ++pos_;
      return v;
    }
    if (op == 'n') return t_[pos_++].value;
    return std::nullopt;
  }

  const std::vector<Token>& t_;
  std::size_t pos_ = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
  const std::wstring text = qzfuzz::Text(data, size);
  if (text.find(L'\0') != std::wstring::npos) return 0;  // the evaluator reads a C string
  double value = 0;
  CString why;
  const bool ok = qzcommon::TryCalc(text.c_str(), value, &why);
  QZ_FUZZ_CHECK(ok || !why.IsEmpty());
  QZ_FUZZ_CHECK(ok ? std::isfinite(value) : value == 0.0);
  // Past the evaluator's bounds the reference does not follow it.
  std::size_t nesting = 0;
  for (wchar_t c : text) nesting += c == L'(' || c == L'+' || c == L'-';
  if (text.size() > static_cast<std::size_t>(qzcommon::kMaxExpressionLength) ||
      nesting > static_cast<std::size_t>(qzcommon::kMaxExpressionDepth / 2))
    return 0;
  const auto tokens = Tokens(text);
  const std::optional<double> expected = tokens ? Reference(*tokens).Run() : std::nullopt;
  QZ_FUZZ_CHECK(ok == expected.has_value());
  if (ok) QZ_FUZZ_CHECK(std::memcmp(&value, &*expected, sizeof value) == 0);
  return 0;
}
