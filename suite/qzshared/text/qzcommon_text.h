// The suite's number and text helpers.
#pragma once
#include "platform/text/cstring.h"

namespace qzcommon {

// Replaces every occurrence of oldText in text, in place; returns the count.
int Replace(CString& text, const CString& oldText, const CString& newText);

// True when the whole text (blanks around it allowed) is a decimal number:
// an optional sign, digits with at most one point, at least one digit.
bool IsNumeric(const CString& text);

// Trailing zeros of the fraction and a bare point removed: "4.000000" -> "4".
CString TrimNumberText(const CString& text);

// Unit conversions of drawing measures (millimetres) to metres, as text with
// at most six decimals and no trailing zeros.
CString ConvertMmToMStr(double millimetres);     // mm  -> m
CString ConvertSmToMStr(double squareMm);        // mm2 -> m2
CString ConvertCmToMStr(double cubicMm);         // mm3 -> m3

// The decimal text of a number ("-12").
CString CStr(int value);

}  // namespace qzcommon
