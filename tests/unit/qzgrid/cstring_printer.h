// Shows CString values as text in test failure messages.
#pragma once
#include <ostream>

#include "platform/text/cstring.h"

inline void PrintTo(const CString& s, std::ostream* os) { *os << '"' << s.ToUtf8() << '"'; }
