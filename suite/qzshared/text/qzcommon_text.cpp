#include "suite/qzshared/text/qzcommon_text.h"

namespace qzcommon {

int Replace(CString& text, const CString& oldText, const CString& newText) {
  return text.Replace(oldText, newText);
}

bool IsNumeric(const CString& text) {
  CString t(text);
  t.Trim();
  int i = 0;
  if (t.GetAt(0) == L'+' || t.GetAt(0) == L'-') ++i;
  bool digits = false;
  bool point = false;
  for (; i < t.GetLength(); ++i) {
    const wchar_t c = t.GetAt(i);
    if (c >= L'0' && c <= L'9') {
      digits = true;
    } else if (c == L'.' && !point) {
      point = true;
    } else {
      return false;
    }
  }
  return digits;
}

CString TrimNumberText(const CString& text) {
  CString t(text);
  if (t.Find(L'.') < 0) return t;
  t.TrimRight(L'0');
  t.TrimRight(L'.');
  if (t.IsEmpty() || t == L"-") t = L"0";
  if (t == L"-0") t = L"0";
  return t;
}

namespace {
CString Metric(double value) {
  CString s;
  s.Format(L"%.6f", value);
  return TrimNumberText(s);
}
}  // namespace

CString ConvertMmToMStr(double millimetres) { return Metric(millimetres / 1000.0); }
CString ConvertSmToMStr(double squareMm) { return Metric(squareMm / 1.0e6); }
CString ConvertCmToMStr(double cubicMm) { return Metric(cubicMm / 1.0e9); }

CString CStr(int value) {
  CString text;
  text.Format(L"%d", value);
  return text;
}

}  // namespace qzcommon
