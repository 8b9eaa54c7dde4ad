/*
 * Converts between A1-style text and numeric boxes. ReadPart reads one corner and leaves its
 * pointer at the first unread character; ParseCell and ParseBox then decide what may follow, and
 * write their outputs only on success. ColumnLetters and BoxText go the other way.
 */
#include "suite/qzshared/excel/ExcelReference.h"

#include <algorithm>

namespace qzsuite::excel {
namespace {

// Reads [$]letters[$]digits from p; either part may be missing when allowed.
bool ReadPart(const wchar_t*& p, int& row, int& col) {
  if (*p == L'$') ++p;
  long long c = 0;
  int letters = 0;
  while ((*p >= L'A' && *p <= L'Z') || (*p >= L'a' && *p <= L'z')) {
    const wchar_t up = (*p >= L'a') ? static_cast<wchar_t>(*p - L'a' + L'A') : *p;
    c = c * 26 + (up - L'A' + 1);
    // Three letters and seven digits cover the sheet limits and keep the sums far from overflow:
    // "XFD" gives 24*676 + 6*26 + 4 = 16384.
    if (++letters > 3) return false;
    ++p;
  }
  if (*p == L'$') ++p;
  long long r = 0;
  int digits = 0;
  while (*p >= L'0' && *p <= L'9') {
    r = r * 10 + (*p - L'0');
    if (++digits > 7) return false;
    ++p;
  }
  // 0 stands for a missing part, so callers can tell "$2" from "A2".
  col = letters ? static_cast<int>(c) : 0;
  row = digits ? static_cast<int>(r) : 0;
  return (letters || digits) && col <= kMaxColumns && row <= kMaxRows && (!letters || c >= 1) &&
         (!digits || r >= 1);
}

}  // namespace

bool ParseCell(const wchar_t* text, int& row, int& col) {
  if (!text) return false;
  const wchar_t* p = text;
  int r = 0, c = 0;
  if (!ReadPart(p, r, c) || *p || r == 0 || c == 0) return false;
  row = r;
  col = c;
  return true;
}

CellBox Span(int rowA, int colA, int rowB, int colB) {
  return CellBox{std::min(rowA, rowB), std::min(colA, colB), std::max(rowA, rowB), std::max(colA, colB)};
}

bool ParseBox(const wchar_t* text, CellBox& box) {
  if (!text) return false;
  const wchar_t* p = text;
  int r1 = 0, c1 = 0;
  if (!ReadPart(p, r1, c1)) return false;
  int r2 = r1, c2 = c1;
  if (*p == L':') {
    ++p;
    if (!ReadPart(p, r2, c2)) return false;
  }
  if (*p) return false;
  // Without letters on either side the box spans whole rows: "2:3" becomes A2:XFD3. A mix such as
  // "A1:3", or columns alone as in "A:C", is refused.
  const bool rowsOnly = c1 == 0 && c2 == 0 && r1 > 0 && r2 > 0;
  if (rowsOnly) {
    c1 = 1;
    c2 = kMaxColumns;
  } else if (r1 == 0 || r2 == 0 || c1 == 0 || c2 == 0) {
    return false;
  }
  box = Span(r1, c1, r2, c2);
  return true;
}

CString ColumnLetters(int col) {
  if (col < 1 || col > kMaxColumns) return CString();
  std::wstring s;
  while (col > 0) {
    // Letters have no zero digit, hence col - 1: 28 gives B, then 27 / 26 = 1 gives A, so "AB".
    const int d = (col - 1) % 26;
    s.insert(s.begin(), static_cast<wchar_t>(L'A' + d));
    col = (col - 1) / 26;
  }
  return CString(s);
}

CString BoxText(const CellBox& box) {
  CString text;
  text.Format(L"%s%d", ColumnLetters(box.col1), box.row1);
  if (box.row1 != box.row2 || box.col1 != box.col2) text.AppendFormat(L":%s%d", ColumnLetters(box.col2), box.row2);
  return text;
}

}  // namespace qzsuite::excel
