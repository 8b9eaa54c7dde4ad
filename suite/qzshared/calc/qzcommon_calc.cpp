#include "suite/qzshared/calc/qzcommon_calc.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <string>

#include "platform/text/crt.h"

namespace qzcommon {
namespace {

// A character of a name: what is left of a formula's words once the known
// variables were replaced by their values.
bool IsWordChar(wchar_t c) {
  return (c >= L'a' && c <= L'z') || (c >= L'A' && c <= L'Z') || (c >= L'0' && c <= L'9') || c == L'_' ||
         (c >= 0x3400 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF);
}
bool StartsWord(wchar_t c) { return IsWordChar(c) && !(c >= L'0' && c <= L'9'); }

// Recursive descent over:  expr := term (('+'|'-') term)*
//                          term := unary (('*'|'/') unary)*
//                          unary := ('+'|'-') unary | primary
//                          primary := number | '(' expr ')'
class Parser {
 public:
  explicit Parser(const wchar_t* text) : p_(text) {}

  bool Run(double& value, CString& error) {
    if (!Expr(value, 0)) {
      error = error_;
      return false;
    }
    SkipBlanks();
    if (*p_) {
      if (!error_.IsEmpty()) error = error_;
      else if (StartsWord(*p_)) error = UnknownWord(p_);
      else error.Format(L"无法识别的字符 '%c'", *p_);
      return false;
    }
    if (!std::isfinite(value)) {
      error = L"计算结果溢出";
      return false;
    }
    return true;
  }

 private:
  void SkipBlanks() {
    while (*p_ == L' ' || *p_ == L'\t' || *p_ == 0x3000) ++p_;
  }

  // The message for a word where a number or an operator should stand.
  static CString UnknownWord(const wchar_t* at) {
    const wchar_t* end = at;
    while (IsWordChar(*end)) ++end;
    CString message;
    message.Format(L"\"%s\" 不是已知的变量", std::wstring(at, end).c_str());
    return message;
  }

  bool Fail(const wchar_t* why) {
    if (error_.IsEmpty()) error_ = why;
    return false;
  }

  // Every number read and every intermediate result must stay finite: an
  // overflow inside the formula would otherwise vanish (1/inf is 0).
  bool Finite(double v) { return std::isfinite(v) || Fail(L"计算结果溢出"); }

  bool Expr(double& v, int depth) {
    if (depth > kMaxExpressionDepth) return Fail(L"括号嵌套过深");
    if (!Term(v, depth)) return false;
    for (;;) {
      SkipBlanks();
      const wchar_t op = *p_;
      if (op != L'+' && op != L'-') return true;
      ++p_;
      double rhs = 0;
      if (!Term(rhs, depth)) return false;
      v = op == L'+' ? v + rhs : v - rhs;
      if (!Finite(v)) return false;
    }
  }

  bool Term(double& v, int depth) {
    if (!Unary(v, depth)) return false;
    for (;;) {
      SkipBlanks();
      const wchar_t op = *p_;
      if (op != L'*' && op != L'/') return true;
      ++p_;
      double rhs = 0;
      if (!Unary(rhs, depth)) return false;
      if (op == L'/') {
        if (rhs == 0.0) return Fail(L"除数为零");
        v /= rhs;
      } else {
        v *= rhs;
      }
      if (!Finite(v)) return false;
    }
  }

  bool Unary(double& v, int depth) {
    SkipBlanks();
    if (*p_ == L'+' || *p_ == L'-') {
      if (depth > kMaxExpressionDepth) return Fail(L"括号嵌套过深");
      const bool negative = *p_ == L'-';
      ++p_;
      if (!Unary(v, depth + 1)) return false;
      if (negative) v = -v;
      return true;
    }
    return Primary(v, depth);
  }

  bool Primary(double& v, int depth) {
    SkipBlanks();
    if (*p_ == L'(') {
      ++p_;
      if (!Expr(v, depth + 1)) return false;
      SkipBlanks();
      if (*p_ != L')') return Fail(L"缺少右括号");
      ++p_;
      return true;
    }
    return Number(v);
  }

  bool Number(double& v) {
    const wchar_t* start = p_;
    bool digits = false;
    while (*p_ >= L'0' && *p_ <= L'9') { ++p_; digits = true; }
    if (*p_ == L'.') {
      ++p_;
      while (*p_ >= L'0' && *p_ <= L'9') { ++p_; digits = true; }
    }
    if (!digits) {
      p_ = start;
      if (StartsWord(*start)) return Fail(UnknownWord(start));
      return Fail(*start ? L"缺少数值" : L"公式不完整");
    }
    if (*p_ == L'.') {
      // "12..5", "1.2.3": the number's second point is the fault.
      error_.Format(L"数值 %s 中多了一个小数点", std::wstring(start, p_ + 1).c_str());
      return false;
    }
    if (*p_ == L'e' || *p_ == L'E') {
      const wchar_t* e = p_ + 1;
      if (*e == L'+' || *e == L'-') ++e;
      if (*e >= L'0' && *e <= L'9') {
        while (*e >= L'0' && *e <= L'9') ++e;
        p_ = e;
      }
    }
    v = _wtof(std::wstring(start, p_).c_str());
    return Finite(v);
  }

  const wchar_t* p_;
  CString error_;
};

}  // namespace

bool TryCalc(const wchar_t* text, double& value, CString* error) {
  value = 0.0;
  CString why;
  bool ok = false;
  if (!text || !*text) {
    why = L"公式为空";
  } else if (std::wcslen(text) > static_cast<std::size_t>(kMaxExpressionLength)) {
    why = L"公式过长";
  } else {
    double v = 0.0;
    ok = Parser(text).Run(v, why);
    if (ok) value = v;
  }
  if (!ok && error) *error = why;
  return ok;
}

double Calc(const wchar_t* text) {
  double v = 0.0;
  return TryCalc(text, v) ? v : 0.0;
}

}  // namespace qzcommon
