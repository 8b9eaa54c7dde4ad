// The clipboard table as spreadsheet programs put it there: lines ended by
// a line feed (with or without a carriage return), cells separated by tabs,
// a cell that holds a tab, a line break or a quote written in quotes (a
// quote inside doubled). The column count is the first line's; a table of
// one column or less is empty. Cells are trimmed, and lines whose cells
// are all blank (the final line break's empty line among them) are no rows.
#pragma once
#include <vector>

#include "platform/text/cstring.h"

namespace library {

struct ClipTable {
  int columns = 0;
  std::vector<std::vector<CString>> rows;  // each of `columns` cells
  CString error;                           // set when the text was refused
};

inline constexpr int kMaxClipRows = 20000;
inline constexpr int kMaxClipColumns = 64;

ClipTable ParseClipTable(const CString& text, int maxRows = kMaxClipRows, int maxColumns = kMaxClipColumns);

// A field that one of the dialog's column choices fills.
struct ClipChoice {
  const wchar_t* text;   // the menu text
  const wchar_t* field;  // null: "无", no field
};

// The choices of the quota mode ("无", "编号", "名称", "单位") and of the bill
// mode ("无", "清单编号", "清单名称", "清单单位", "措施项目").
const std::vector<ClipChoice>& ClipChoices(bool billMode);

// Per choice, the table column chosen for it (-1 for none). The rows as
// field values, one map per table row in order: field name -> text. No
// rows when no column maps to a field.
std::vector<std::vector<std::pair<CString, CString>>> MapClipRows(const ClipTable& table, bool billMode,
                                                                  const std::vector<int>& columnOfChoice);

}  // namespace library
