/*
 * Table tests for the main grid's selection, cell colours and popup greying, run without an
 * editor, project or window. MainGridSelection keeps the selected rows in ascending order together
 * with the Shift and Ctrl state, and CellClick turns both into the new selection. The colour and
 * popup decisions depend on the values passed to them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "otheritems/MainGridPresentation.h"
#include "otheritems/MainGridSelection.h"

namespace {

using otheritems::MainGridSelection;

// Copies the selection into a vector, which gtest can compare and print.
std::vector<int> Rows(const MainGridSelection& s) {
  std::vector<int> rows;
  for (int i = 0; i < s.SelectedRows().GetSize(); ++i) rows.push_back(static_cast<int>(s.SelectedRows()[i]));
  return rows;
}

// before is built by toggling, so a row listed twice would end up unselected. reachesGrid is the
// expected result of CellClick.
struct ClickCase {
  const char* name;
  std::vector<int> before;
  bool shift;
  bool ctrl;
  int row;
  int rowCount;
  std::vector<int> after;
  bool reachesGrid;
};

TEST(MainGridSelection, ClicksFollowTheKeys) {
  // A Shift click at or after the lowest selected row selects from that row to the click: {3, 7}
  // and 5 give 3 to 5, which drops 7. A click before it selects up to the highest selected row: 1
  // gives 1 to 7. With no rows in the table the click is refused and the selection stays.
  const ClickCase cases[] = {
      {"shift inside the range", {3, 7}, true, false, 5, 10, {3, 4, 5}, true},
      {"shift before the range", {3, 7}, true, false, 1, 10, {1, 2, 3, 4, 5, 6, 7}, true},
      {"shift past the range", {3, 7}, true, false, 9, 10, {3, 4, 5, 6, 7, 8, 9}, true},
      {"shift on an empty selection", {}, true, false, 4, 10, {4}, true},
      {"ctrl adds in order", {2, 4, 6}, false, true, 3, 10, {2, 3, 4, 6}, true},
      {"ctrl removes a selected row", {2, 4, 6}, false, true, 4, 10, {2, 6}, true},
      {"ctrl on the last selected row", {5}, false, true, 5, 10, {}, true},
      {"ctrl wins over shift", {2, 6}, true, true, 4, 10, {2, 4, 6}, true},
      {"plain click selects the row alone", {2, 4, 6}, false, false, 8, 10, {8}, true},
      {"click on an empty table", {2, 4}, false, true, 3, 0, {2, 4}, false},
  };
  for (const ClickCase& c : cases) {
    SCOPED_TRACE(c.name);
    MainGridSelection s;
    for (int r : c.before) s.ToggleSelection(r);
    // CellClick has no key arguments, so the keys must be reported before the click.
    s.SetKeyState(MainGridSelection::kVkShift, c.shift);
    s.SetKeyState(MainGridSelection::kVkControl, c.ctrl);
    EXPECT_EQ(s.CellClick(c.row, c.rowCount), c.reachesGrid);
    EXPECT_EQ(Rows(s), c.after);
  }
}

TEST(MainGridSelection, KeysAndClearing) {
  MainGridSelection s;
  EXPECT_EQ(s.SetKeyState(65, 1), 1);  // another key changes nothing
  EXPECT_FALSE(s.ShiftDown() || s.CtrlDown());
  // 16 and 17 are the Windows virtual-key codes of Shift and Ctrl.
  s.SetKeyState(16, 1);
  s.SetKeyState(17, 1);
  EXPECT_TRUE(s.ShiftDown() && s.CtrlDown());
  s.SetKeyState(17, 0);
  EXPECT_FALSE(s.CtrlDown());
  // A Shift range lets go of the keys until the next key-down.
  s.ToggleSelection(2);
  s.SelectRange(4);
  EXPECT_FALSE(s.ShiftDown());
  s.SetKeyState(17, 1);
  s.ClearSelection();
  EXPECT_TRUE(s.IsEmpty());
  // Clearing releases the keys too; otherwise the next plain click would still act as a Ctrl
  // click.
  EXPECT_FALSE(s.CtrlDown());
}

struct ColorCase {
  const char* name;
  bool hasSelection, rowSelected, currentRow, focused;
  COLORREF back, text;
};

TEST(MainGridColors, SelectionOrCurrentRowIsHighlighted) {
  // Two distinct values, so a wrong result shows which input it came from.
  const COLORREF baseBack = 0x123456, baseText = 0x654321;
  // Once any row is selected, the current row no longer counts and selected rows alone are
  // highlighted. Without a selection the current row is highlighted, and its focused cell gets the
  // text 0xFF0000, which is blue because a COLORREF stores its bytes as blue, green, red.
  const ColorCase cases[] = {
      {"selected row keeps the base text", true, true, true, true, otheritems::kSelectedRowBack, baseText},
      {"unselected row under a selection", true, false, true, true, baseBack, baseText},
      {"current row, focused cell", false, false, true, true, otheritems::kSelectedRowBack, 0xFF0000},
      {"current row, other cell", false, false, true, false, otheritems::kSelectedRowBack, 0},
      {"other row", false, false, false, false, baseBack, 0},
  };
  for (const ColorCase& c : cases) {
    SCOPED_TRACE(c.name);
    otheritems::CellColorQuery q;
    q.baseBack = baseBack;
    q.baseText = baseText;
    q.hasSelection = c.hasSelection;
    q.rowSelected = c.rowSelected;
    q.currentRow = c.currentRow;
    q.focusedCell = c.focused;
    const auto colors = otheritems::DecideCellColors(q);
    EXPECT_EQ(colors.back, c.back);
    EXPECT_EQ(colors.text, c.text);
  }
  EXPECT_EQ(otheritems::kSelectedRowBack, 0xE6FFE6u);
}

TEST(MainGridPopup, CutAndPasteGreying) {
  // Paste depends on held alone. Cut is greyed for two selected rows but available for one or
  // none.
  struct {
    int selected;
    bool held;
    bool cutGreyed, pasteGreyed;
  } cases[] = {{2, false, true, true}, {1, true, false, false}, {0, true, false, false}, {1, false, false, true}};
  for (const auto& c : cases) {
    const auto g = otheritems::DecidePopupGreying(c.selected, c.held);
    EXPECT_EQ(g.cutGreyed, c.cutGreyed) << c.selected << c.held;
    EXPECT_EQ(g.pasteGreyed, c.pasteGreyed) << c.selected << c.held;
  }
}

}  // namespace
