// Lets test failures show a CString as its text (UTF-8) instead of its bytes.
#pragma once
#include <ostream>

#include "platform/text/cstring.h"

inline void PrintTo(const CString& s, std::ostream* os) { *os << '"' << s.ToUtf8() << '"'; }
