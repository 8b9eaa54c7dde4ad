#include "common/QuantityText.h"

CString QuantityText(double value, int decimals) {
  CString s;
  s.Format(L"%.*f", decimals, value + 1e-10);
  const int point = s.Find(L'.');
  if (point < 0) return s;
  int cut = -1;
  for (int i = s.GetLength() - 1; i >= point; --i) {
    const wchar_t c = s.GetAt(i);
    if (c != L'0' && c != L'.') break;
    cut = i;
    if (c == L'.') break;
  }
  return cut >= 0 ? s.Left(cut) : s;
}
