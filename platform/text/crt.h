// The C runtime's wide-text functions that the module calls, with the
// runtime's rules in the "C" locale.
#pragma once
#include <cwchar>

// Leading blanks (the ideographic space U+3000 is one), an optional sign,
// decimal digits up to the first other character; 0 when there are none.
// Values beyond int saturate.
int _wtoi(const wchar_t* s);
long long _wtoi64(const wchar_t* s);
// Leading blanks, sign, digits with one '.', an optional exponent (e, E, d or
// D, as the target's runtime reads it); no hex, infinities or NaN. 0 when no
// number leads the text. The decimal point is always '.', whatever the
// process locale.
double _wtof(const wchar_t* s);
int _wcsicmp(const wchar_t* a, const wchar_t* b);
int _wcsnicmp(const wchar_t* a, const wchar_t* b, std::size_t n);
