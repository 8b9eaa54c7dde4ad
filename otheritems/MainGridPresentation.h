// How the main grid shows the selection: the colours of one cell and the
// greyed items of its pop-up menu.
#pragma once
#include "platform/win/windef.h"

namespace otheritems {

inline constexpr COLORREF kSelectedRowBack = 0xE6FFE6;  // light green
inline constexpr COLORREF kFocusedCellText = 0xFF0000;  // blue (0x00BBGGRR)
inline constexpr COLORREF kPlainCellText = 0;
inline constexpr COLORREF kNoValueText = 0x0000FF;  // red: the quantity cell of a row without a value

struct CellColorQuery {
  COLORREF baseBack = 0;  // the data-set grid's own colours for the cell
  COLORREF baseText = 0;
  bool hasSelection = false;  // any row selected
  bool rowSelected = false;   // the cell's row is selected
  bool currentRow = false;    // the cell lies in the grid's current row
  bool focusedCell = false;   // the cell has the focus
};

struct CellColors {
  COLORREF back = 0;
  COLORREF text = 0;
};

// With a selection its rows are highlighted and the text keeps the base
// colour; without one the current row is highlighted, the focused cell's
// text is blue and every other text black.
CellColors DecideCellColors(const CellColorQuery& cell);

// Menu items of the main grid's pop-up.
inline constexpr int kMenuCut = 32788;
inline constexpr int kMenuPaste = 32789;

struct PopupGreying {
  bool cutGreyed = false;    // 32788 "剪切": more than one row selected
  bool pasteGreyed = false;  // 32789 "粘贴": no cut row held
};

PopupGreying DecidePopupGreying(int selectedRows, bool cutRowHeld);

}  // namespace otheritems
