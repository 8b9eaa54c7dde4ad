// A keyword prompt with a default: the answer is one of the keywords, and
// an empty reply takes the default.
#pragma once
#include "platform/text/cstring.h"

namespace QzFun::cad {

// keywords: blank separated ("D G"). Returns the prompt's status: RTNORM
// with the keyword typed, RTNONE for an empty reply (answer = the default),
// RTCAN when cancelled (answer empty).
int QzAcedGetKWord(const CString& prompt, const CString& keywords, const CString& defaultKeyword, CString& answer);

}  // namespace QzFun::cad
