// The suite's expression evaluator: a closed arithmetic parser of decimal
// numbers, + - * /, unary signs, parentheses and blanks. Nothing else is
// read; no text can make it do more than arithmetic.
#pragma once
#include "platform/text/cstring.h"

namespace qzcommon {

// Limits that keep hostile formulas cheap: longer texts and deeper nesting are refused.
constexpr int kMaxExpressionLength = 10000;
constexpr int kMaxExpressionDepth = 200;

// Evaluates text; false (value 0, error set) when the text is not a
// readable expression, divides by zero or overflows.
bool TryCalc(const wchar_t* text, double& value, CString* error = nullptr);

// The evaluator's plain form: the value, or 0 when the text cannot be read.
double Calc(const wchar_t* text);

}  // namespace qzcommon
