// One worksheet of the in-process spreadsheet application, held in memory:
// cell texts, cell formats, merged areas, column widths, row heights, the
// selection and the page set-up. Formatting a range that touches a merged
// area formats the whole area, as the spreadsheet program does.
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "platform/text/cstring.h"
#include "suite/qzshared/excel/ExcelReference.h"

namespace qzsuite::excel {

// Horizontal alignment codes of the object model: 2 left, 3 centred, 4 right.
struct CellStyle {
  bool textFormat = false;  // number format "@"
  bool wrap = false;
  bool border = false;  // thin lines on every edge
  bool bold = false;
  std::uint8_t hAlign = 0;     // 0 general
  std::uint16_t fontSize = 0;  // 0 the default size
  std::uint32_t Key() const {
    return static_cast<std::uint32_t>(textFormat) | static_cast<std::uint32_t>(wrap) << 1 |
           static_cast<std::uint32_t>(border) << 2 | static_cast<std::uint32_t>(bold) << 3 |
           static_cast<std::uint32_t>(hAlign) << 4 | static_cast<std::uint32_t>(fontSize) << 8;
  }
  bool IsDefault() const { return Key() == 0; }
};

struct Cell {
  CString value;
  bool hasValue = false;
  CellStyle style;
};

// The page set-up as the object model sets it. Margins in points; a
// negative margin was never set. Texts carry the program's header codes.
struct PageSetupModel {
  CString leftHeader, centerHeader, rightHeader;
  CString printArea;       // "$A$2:$I$9"
  CString printTitleRows;  // "$2:$2"
  double topMargin = -1, bottomMargin = -1, leftMargin = -1, rightMargin = -1, headerMargin = -1,
         footerMargin = -1;
  bool centerHorizontally = false;
  long orientation = 0;  // 1 portrait, 2 landscape, 0 never set
};

class ExcelSheetModel {
 public:
  explicit ExcelSheetModel(CString name) : name_(std::move(name)) {}

  const CString& Name() const { return name_; }
  // The cell, made when missing.
  Cell& At(int row, int col);
  // Null when the cell was never touched.
  const Cell* Find(int row, int col) const;
  // Rows and columns that hold touched cells (0 when none).
  int LastRow() const { return static_cast<int>(rows_.size()); }
  int LastColumn() const { return lastCol_; }

  // Runs fn on every cell of the box, grown to the merged areas it touches.
  void ForEachCell(const CellBox& box, const std::function<void(Cell&)>& fn);
  // Runs fn on the touched cells, row by row.
  void ForEachTouched(const std::function<void(int row, int col, const Cell&)>& fn) const;

  void Merge(const CellBox& box);
  const std::vector<CellBox>& Merges() const { return merges_; }
  // The merged area that holds the cell; null when none.
  const CellBox* MergeAt(int row, int col) const;

  void SetColumnWidth(int col, double width) { widths_[col] = width; }
  void SetRowHeight(int row, double height) { heights_[row] = height; }
  const std::map<int, double>& ColumnWidths() const { return widths_; }
  const std::map<int, double>& RowHeights() const { return heights_; }

  void Select(const CellBox& box) {
    selection_ = box;
    hasSelection_ = true;
  }
  bool HasSelection() const { return hasSelection_; }
  const CellBox& Selection() const { return selection_; }

  PageSetupModel& Page() { return page_; }
  const PageSetupModel& Page() const { return page_; }

 private:
  CellBox Grow(const CellBox& box) const;

  CString name_;
  std::vector<std::vector<Cell>> rows_;  // rows_[r - 1][c - 1]
  int lastCol_ = 0;
  std::vector<CellBox> merges_;
  std::map<int, double> widths_;
  std::map<int, double> heights_;
  CellBox selection_;
  bool hasSelection_ = false;
  PageSetupModel page_;
};

}  // namespace qzsuite::excel
