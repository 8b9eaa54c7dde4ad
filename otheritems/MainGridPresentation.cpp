/*
 * Decides cell colours and greyed menu items from the values passed in alone, so the results
 * depend on no grid state.
 */
#include "otheritems/MainGridPresentation.h"

namespace otheritems {

CellColors DecideCellColors(const CellColorQuery& cell) {
  CellColors c{cell.baseBack, cell.baseText};
  if (cell.hasSelection) {
    // Once there is a selection, the current row gets no highlight of its own unless it is
    // selected too.
    if (cell.rowSelected) c.back = kSelectedRowBack;
    return c;
  }
  if (cell.currentRow) c.back = kSelectedRowBack;
  c.text = cell.focusedCell ? kFocusedCellText : kPlainCellText;
  return c;
}

PopupGreying DecidePopupGreying(int selectedRows, bool cutRowHeld) { return {selectedRows > 1, !cutRowHeld}; }

}  // namespace otheritems
