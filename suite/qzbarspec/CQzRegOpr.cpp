/*
 * Reads rebar texts into parallel lists of diameters and grades, checks a grade and diameter
 * against a fixed table, and formats numbers as text. Reading is purely by form: a diameter comes
 * out as the characters found, and whether such a bar exists is a separate question for the table
 * check.
 */
#include "suite/qzbarspec/CQzRegOpr.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cwctype>
#include <string>

namespace {

bool IsGrade(wchar_t c) { return c >= L'A' && c <= L'E'; }
bool IsJoin(wchar_t c) { return c == L'+' || c == L';' || c == L',' || c == L' '; }

}  // namespace

int CQzRegOpr::GetDiaAndJb(const CString& text, CStringArray& diameters, CStringArray& grades) {
  diameters.RemoveAll();
  grades.RemoveAll();
  const std::wstring s = text.GetString();
  if (s == L"0") return 1;  // set to none
  std::size_t i = 0;
  // One bar is consumed per turn. For "A8@100/200" there is no count, A is the grade, 8 the
  // diameter, and everything from "@" to the next joiner is skipped.
  while (i < s.size()) {
    while (i < s.size() && IsJoin(s[i])) ++i;
    if (i >= s.size()) break;
    while (i < s.size() && std::iswdigit(s[i])) ++i;  // the count
    // A bad piece voids the whole text, so no half-read list is left behind: in "4C22+25" the
    // second piece has no grade, and the C22 already stored goes too.
    if (i >= s.size() || !IsGrade(s[i])) {
      diameters.RemoveAll();
      grades.RemoveAll();
      return 0;
    }
    const wchar_t grade = s[i++];
    std::wstring diameter;
    while (i < s.size() && !IsJoin(s[i]) && s[i] != L'@') diameter += s[i++];
    if (diameter.empty()) {
      diameters.RemoveAll();
      grades.RemoveAll();
      return 0;
    }
    if (i < s.size() && s[i] == L'@')  // the spacing belongs to this bar
      while (i < s.size() && !IsJoin(s[i])) ++i;
    grades.Add(CString(std::wstring(1, grade).c_str()));
    diameters.Add(CString(diameter.c_str()));
  }
  return 1;
}

int CProjectSpecificGravityOpr::CheckDiameter(const CString& grade, const CString& diameter) {
  static const double kDiameters[] = {6, 6.5, 8, 10, 12, 14, 16, 18, 20, 22, 25, 28, 32, 36, 40, 50};
  if (grade.GetLength() != 1 || !IsGrade(grade.GetString()[0]) || !qzcommon::IsNumeric(diameter)) return 0;
  const double d = std::wcstod(diameter.GetString(), nullptr);
  // This limit comes before the table search because the table is shared by the grades: 25 is
  // listed, yet A with 25 gives 0.
  if (grade == L"A" && d > 22) return 0;
  for (double known : kDiameters)
    if (std::fabs(known - d) < 1e-6) return 1;
  return 0;
}

namespace qzcommon {

CString CStr(double value, int decimals) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*f", decimals < 0 ? 0 : decimals > 12 ? 12 : decimals, value);
  std::wstring w;
  // snprintf writes the decimal separator of the current locale, so a comma is turned back into a
  // point.
  for (const char* p = buffer; *p; ++p) w += (*p == ',') ? L'.' : static_cast<wchar_t>(*p);
  return CString(w.c_str());
}

}  // namespace qzcommon
