// A1-style cell references of the in-process spreadsheet application.
// Letters match regardless of case and "$" marks are ignored. A rectangle
// is normalised as the spreadsheet program does: "A3:L2" is rows 2 to 3.
#pragma once
#include "platform/text/cstring.h"

namespace qzsuite::excel {

inline constexpr int kMaxRows = 1048576;
inline constexpr int kMaxColumns = 16384;

// Rows and columns from 1; row1 <= row2 and col1 <= col2.
struct CellBox {
  int row1 = 1, col1 = 1, row2 = 1, col2 = 1;
  bool Contains(int row, int col) const { return row >= row1 && row <= row2 && col >= col1 && col <= col2; }
  bool Intersects(const CellBox& o) const {
    return row1 <= o.row2 && o.row1 <= row2 && col1 <= o.col2 && o.col1 <= col2;
  }
  bool operator==(const CellBox&) const = default;
};

// "B7", "$B$7": false for anything else or a cell outside the sheet.
bool ParseCell(const wchar_t* text, int& row, int& col);
// The rectangle spanned by two cells.
CellBox Span(int rowA, int colA, int rowB, int colB);
// "A1:C4" or one cell; "$2:$3" (whole rows) gives columns 1 to kMaxColumns.
bool ParseBox(const wchar_t* text, CellBox& box);
// 1 -> "A", 27 -> "AA"; "" outside 1..kMaxColumns.
CString ColumnLetters(int col);
// "A1" or "A1:C4".
CString BoxText(const CellBox& box);

}  // namespace qzsuite::excel
