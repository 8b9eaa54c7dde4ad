// Rebar texts: "4C22", "A8@100/200", "2C20+2C18", "C12@150;C10@200". Each
// bar is an optional count, a grade letter (A to E) and a diameter, then an
// optional spacing after "@"; bars are joined by "+", ";", "," or blanks.
#pragma once
#include "platform/collections/afxtempl.h"
#include "platform/text/cstring.h"
#include "suite/qzshared/text/qzcommon_text.h"

class CQzRegOpr {
 public:
  // The diameter texts and grades of the bars, in parallel: 1 when the text
  // reads as bars (the diameter texts are not checked here; "C2x" gives
  // "2x"); 0 for a text with no bar or with a piece that is no bar. An empty
  // text (a parameter left unset) and "0" (set to none) give 1 and no bars.
  static int GetDiaAndJb(const CString& text, CStringArray& diameters, CStringArray& grades);
};

// The project's steel weight table (比重表): the grades A to E (HPB300,
// HRB335, HRB400, HRB500, RRB400) with the standard bar diameters 6, 6.5,
// 8, 10, 12, 14, 16, 18, 20, 22, 25, 28, 32, 36, 40 and 50 mm, A only up to
// 22. The weight of a metre is 0.00617 x d x d kg.
class CProjectSpecificGravityOpr {
 public:
  // Nonzero when the table holds the grade with that diameter.
  static int CheckDiameter(const CString& grade, const CString& diameter);
};

namespace qzcommon {
// The value with the given number of decimals, in the "C" locale.
CString CStr(double value, int decimals);
}  // namespace qzcommon
