// A stored grid layout (a "grid face"): the columns a grid shows, read from
// the suite's layout text
//
//   <GridSet>
//     <GridHeaderFace>
//       <Section Caption="unit" Title="单位" ColumnName="unit" Width="200"
//                Alignment="left" Enable="0" Button="0"/>
//     </GridHeaderFace>
//   </GridSet>
//
// Caption is what callers tell a column by; ColumnName binds it to a data-set
// field (the caption when absent); Title is the header text shown (the
// caption when absent); Enable "0" makes the column read-only; Button "1"
// gives its cells a button. Unknown elements and attributes are ignored.
#pragma once
#include <cstddef>
#include <vector>

#include "platform/text/cstring.h"

namespace qzgrid {

enum class CellAlign { Left, Center, Right };

struct GridColumnLayout {
  CString caption;
  CString title;
  CString fieldName;
  int width = 100;
  CellAlign align = CellAlign::Left;
  bool editable = true;
  bool hasButton = false;
};

struct GridLayout {
  std::vector<GridColumnLayout> columns;
};

// Bounds of a layout text; larger texts are refused rather than parsed.
inline constexpr std::size_t kMaxLayoutBytes = 1u << 20;
inline constexpr int kMaxLayoutColumns = 512;
inline constexpr int kMaxLayoutDepth = 16;

// Parses a layout text. On a refusal (empty, malformed, a DTD or entity,
// over the bounds, no GridSet root) returns false, leaves `out` empty and
// puts the reason into `error` when given.
bool ParseGridLayout(const wchar_t* text, GridLayout& out, CString* error = nullptr);

}  // namespace qzgrid
