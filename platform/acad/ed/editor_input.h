// Prompts on the command line, answered by the lines the user types (a
// terminal or a script).
//
// Results: RTNORM with the value; RTNONE for an empty answer where one is
// allowed; RTKWORD when the answer is one of the keywords of acedInitGet
// (acedGetInput then gives the keyword); RTCAN when the user cancels (a line
// "^C") or input ends; RTERROR for a call without a result buffer. An answer
// that is no value and no keyword is refused with a note and asked again.
// acedInitGet applies to the next prompt only.
#pragma once
#include <cstddef>

#include "platform/acad/ed/adscodes.h"

// The buffer size the target's text prompts assume: 132 characters and NUL.
constexpr std::size_t kAcedTextBufferSize = 133;

int acedInitGet(int val, const ACHAR* kwl);

// pt: the base point for "@" input, or null (the last point is used then).
int acedGetPoint(const ads_point pt, const ACHAR* prompt, ads_point result);
int acedGetInt(const ACHAR* prompt, int* result);
int acedGetReal(const ACHAR* prompt, ads_real* result);
// cronly 0: the answer ends at the first blank and the words after it answer
// the next prompts, as a space does on the target's command line; non-zero:
// the whole line. Always RTNORM with the text (maybe empty) or RTCAN. Texts
// longer than the buffer are cut to fit.
int acedGetString(int cronly, const ACHAR* prompt, ACHAR* result, std::size_t bufLen = kAcedTextBufferSize);
// Only the keywords of acedInitGet are answers; RTNORM with the keyword.
int acedGetKword(const ACHAR* prompt, ACHAR* result, std::size_t bufLen = kAcedTextBufferSize);
// The keyword of the last prompt that returned RTKWORD.
int acedGetInput(ACHAR* str, std::size_t bufLen = kAcedTextBufferSize);

namespace qzplat {
// The line that cancels a prompt, as Esc does on the target.
inline constexpr const wchar_t* kCancelAnswer = L"^C";
}  // namespace qzplat
