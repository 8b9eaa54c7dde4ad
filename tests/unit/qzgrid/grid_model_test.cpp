/*
 * Drives the grid's model without a window: a data set with three rows is bound through a cell
 * source, and a recording parent receives the events. Edits travel from BeginEdit through
 * SetEditText to EndEdit, where the parent is asked before the data set is written. The tests pin
 * down that order, the cursor rules, and what happens when the parent changes the grid or the data
 * from inside its handler. Grid rows count from 0 and data-set rows from 1, so expectations on the
 * two sides differ by one.
 */
#include "suite/qzgrid/GridModel.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "suite/qzgrid/DatasetCellSource.h"
#include "suite/qzgrid/GridNotify.h"
#include "suite/qztables/NDataModelDataSet.h"
#include "tests/unit/qzgrid/cstring_printer.h"

namespace qzgrid {
namespace {

// A parent that records what the grid told it and answers as told.
class RecordingParent : public IGridEventSink {
 public:
  // The event is stored before the handler runs, so events raised from inside the handler are
  // listed after it. Without a handler the answer is 0, which accepts an edit.
  LRESULT OnGridEvent(const GridEvent& e) override {
    events.push_back(e);
    return answer ? answer(e) : 0;
  }
  std::vector<GridEvent> events;
  std::function<LRESULT(const GridEvent&)> answer;
};

class GridModelTest : public ::testing::Test {
 protected:
  // Rows get the ids 1 to 3 and the formulas "1*2", "2*2" and "3*2", so a text tells which row it
  // came from. The quantity stays unset, and the id column is read-only.
  void SetUp() override {
    set.AddField(L"id", ftInteger);
    set.AddField(L"transformula", ftString);
    set.AddField(L"quantity", ftString);
    for (int i = 1; i <= 3; ++i) {
      const int r = set.InsertRow(0);
      set.SetAsInteger(L"id", r, i);
      CString f;
      f.Format(L"%d*2", i);
      set.SetAsString(L"transformula", r, f);
    }
    CString error;
    ASSERT_TRUE(ParseGridLayout(L"<GridSet><GridHeaderFace>"
                                L"<Section Caption=\"id\" Enable=\"0\"/>"
                                L"<Section Caption=\"transformula\" Button=\"1\"/>"
                                L"<Section Caption=\"quantity\"/>"
                                L"</GridHeaderFace></GridSet>",
                                layout, &error));
    source.Bind(&set);
    model.SetLayout(layout);
    model.SetSource(&source);
    model.SetSink(&parent);
  }

  static constexpr int kFormula = 1;
  // Members are destroyed in reverse order, so the model goes before the parent, the source and
  // the set that it was given pointers to.
  NDataModelDataSet set;
  GridLayout layout;
  DataSetCellSource source;
  RecordingParent parent;
  GridModel model;
};

TEST_F(GridModelTest, GridRowIsDataSetRowMinusOne) {
  EXPECT_EQ(model.RowCount(), 3);
  EXPECT_EQ(model.CellText(0, kFormula), L"1*2");
  EXPECT_EQ(model.CellText(2, 0), L"3");
  // Row 3 is one past the end and reads as empty text instead of failing.
  EXPECT_EQ(model.CellText(3, 0), L"");
  EXPECT_EQ(model.FindColumn(L"quantity"), 2);
  // Column names are matched with their case.
  EXPECT_EQ(model.FindColumn(L"Quantity"), -1);
}

TEST_F(GridModelTest, RejectedEditKeepsTheOldText) {
  // Only the end-edit event is refused; the cell-enter event still gets 0, so the edit can open.
  parent.answer = [](const GridEvent& e) { return e.code == kGridNotifyEndEdit ? kGridRejectEdit : 0; };
  ASSERT_TRUE(model.BeginEdit(1, kFormula, EditTrigger::Click));
  model.SetEditText(L"a+b");
  EXPECT_FALSE(model.EndEdit());
  // Grid row 1 is data-set row 2. The refused text is dropped and the edit closes all the same, so
  // the parent cannot hold the editor open by rejecting.
  EXPECT_EQ(set.GetAsString(L"transformula", 2), L"2*2");
  ASSERT_EQ(parent.events.size(), 2u);
  EXPECT_EQ(parent.events[1].code, kGridNotifyEndEdit);
  EXPECT_EQ(parent.events[1].text, L"a+b");
  EXPECT_EQ(parent.events[1].row, 1);
  EXPECT_FALSE(model.IsEditing());
}

TEST_F(GridModelTest, AcceptedEditReachesTheDataSetAfterTheParentSawTheOldValue) {
  CString storedWhenNotified;
  parent.answer = [&](const GridEvent& e) {
    // Reads the set while the notification is still running. It finds "3*2", so the new text is
    // written only after the handler has returned; a parent can rely on this to compare old and
    // new.
    if (e.code == kGridNotifyEndEdit) storedWhenNotified = set.GetAsString(L"transformula", e.row + 1);
    return LRESULT{0};
  };
  ASSERT_TRUE(model.BeginEdit(2, kFormula, EditTrigger::Click));
  model.SetEditText(L"7+8");
  EXPECT_TRUE(model.EndEdit());
  EXPECT_EQ(set.GetAsString(L"transformula", 3), L"7+8");
  EXPECT_EQ(storedWhenNotified, L"3*2");
}

TEST_F(GridModelTest, CellEnterCarriesTheTextAndTheCursorIsAlreadyThere) {
  // The start value is no possible row, so a handler that was not called would show up in the
  // check below.
  int cursorRowWhenNotified = -5;
  parent.answer = [&](const GridEvent&) {
    cursorRowWhenNotified = model.CurrentRow();
    return LRESULT{0};
  };
  ASSERT_TRUE(model.BeginEdit(1, kFormula, EditTrigger::DoubleClick));
  ASSERT_EQ(parent.events.size(), 1u);
  EXPECT_EQ(parent.events[0].code, kGridNotifyCellEnterByDblClick);
  EXPECT_EQ(parent.events[0].text, L"2*2");
  EXPECT_EQ(cursorRowWhenNotified, 1);
  EXPECT_EQ(model.EditText(), L"2*2");
}

TEST_F(GridModelTest, ReadOnlyColumnIsEnteredButNotEdited) {
  // The parent is told first and the column's flag is tested after its answer. That order lets the
  // handler below open or close a column for the very click it is answering.
  EXPECT_FALSE(model.BeginEdit(0, 0, EditTrigger::Click));
  ASSERT_EQ(parent.events.size(), 1u);  // the parent still hears of it
  EXPECT_EQ(parent.events[0].code, kGridNotifyCellEnter);
  EXPECT_FALSE(model.IsEditing());

  // A parent may open a read-only column in its answer, or close one.
  parent.answer = [&](const GridEvent& e) {
    model.SetColumnEditable(0, true);
    model.SetColumnEditable(kFormula, false);
    return LRESULT{0};
  };
  EXPECT_TRUE(model.BeginEdit(0, 0, EditTrigger::Click));
  model.CancelEdit();
  EXPECT_FALSE(model.BeginEdit(0, kFormula, EditTrigger::Click));
}

TEST_F(GridModelTest, GridThatDisallowsEditingTellsNobody) {
  // Unlike a read-only column, the flag for the whole grid is tested before the parent is told.
  model.SetEditable(false);
  EXPECT_FALSE(model.BeginEdit(1, kFormula, EditTrigger::Click));
  EXPECT_TRUE(parent.events.empty());
  EXPECT_FALSE(model.Char(L'x'));
}

TEST_F(GridModelTest, ClickEditsAtOnceOnlyInInputMode) {
  // Outside input mode a click on another cell only moves the cursor there.
  model.Click(1, kFormula);
  EXPECT_FALSE(model.IsEditing());
  EXPECT_EQ(model.CurrentRow(), 1);
  model.Click(1, kFormula);  // a click on the focused cell enters it
  EXPECT_TRUE(model.IsEditing());
  model.CancelEdit();

  model.SetInputMode(true);
  model.Click(2, 2);
  EXPECT_TRUE(model.IsEditing());
  EXPECT_EQ(model.EditRow(), 2);
  // A click elsewhere ends the edit first.
  model.SetEditText(L"9");
  // The click first commits "9" to data-set row 3, then opens row 0. In the other order the text
  // would be lost or land in the wrong cell.
  model.Click(0, 2);
  EXPECT_EQ(set.GetAsString(L"quantity", 3), L"9");
  EXPECT_EQ(model.EditRow(), 0);
}

TEST_F(GridModelTest, TypedCharacterReplacesTheText) {
  model.SetCursor(0, kFormula);
  // The first character opens the edit and replaces "1*2" with "5"; the second is appended, so
  // Enter stores "5+".
  EXPECT_TRUE(model.Char(L'5'));
  EXPECT_TRUE(model.Char(L'+'));
  EXPECT_EQ(parent.events.at(0).code, kGridNotifyCellEnterByKey);
  EXPECT_TRUE(model.KeyDown(0x0D));  // Enter
  EXPECT_EQ(set.GetAsString(L"transformula", 1), L"5+");
}

TEST_F(GridModelTest, EscapeCancelsWithoutTellingTheParent) {
  model.BeginEdit(0, kFormula, EditTrigger::Key);
  model.SetEditText(L"x");
  EXPECT_TRUE(model.KeyDown(0x1B));
  EXPECT_FALSE(model.IsEditing());
  // The one event is the cell enter; cancelling sends none and leaves the set as it was.
  EXPECT_EQ(parent.events.size(), 1u);
  EXPECT_EQ(set.GetAsString(L"transformula", 1), L"1*2");
}

TEST_F(GridModelTest, CursorMovesByKeysWithinTheCells) {
  model.SetCursor(0, 0);
  model.KeyDown(0x26);  // up: stays on the first row
  EXPECT_EQ(model.CurrentRow(), 0);
  // From row 0 three presses go to 1, then 2, and the third stays on 2, the last row.
  model.KeyDown(0x28);
  model.KeyDown(0x28);
  model.KeyDown(0x28);
  EXPECT_EQ(model.CurrentRow(), 2);
  model.KeyDown(0x27);
  EXPECT_EQ(model.CurrentColumn(), 1);
  EXPECT_TRUE(model.IsFocusCell(2, 1));
}

TEST_F(GridModelTest, RebindAfterRowsChangeShowsThemAndPullsTheCursorBack) {
  model.SetCursor(2, kFormula);
  model.BeginEdit(2, kFormula, EditTrigger::Click);
  // The higher row is deleted first, since deleting row 2 first would renumber row 3.
  set.DeleteRow(3);
  set.DeleteRow(2);
  // The model does not follow the set by itself, so Rebind must come after rows change. It drops
  // the open edit and pulls the cursor from row 2 to the last remaining row 0, keeping the column.
  model.Rebind();
  EXPECT_FALSE(model.IsEditing());
  EXPECT_EQ(model.RowCount(), 1);
  EXPECT_EQ(model.CurrentRow(), 0);
  EXPECT_EQ(model.CurrentColumn(), kFormula);

  const int r = set.InsertRow(0);
  set.SetAsString(L"transformula", r, L"new");
  model.Rebind();
  EXPECT_EQ(model.RowCount(), 2);
  EXPECT_EQ(model.CellText(1, kFormula), L"new");

  set.Reset();
  model.Rebind();
  // With no rows left the cursor has no row, which is -1.
  EXPECT_EQ(model.CurrentRow(), -1);
  // The cursor may be placed before rows exist; a click needs a real cell.
  model.SetCursor(0, kFormula);
  EXPECT_EQ(model.CurrentRow(), 0);
  EXPECT_FALSE(model.BeginEdit(0, kFormula, EditTrigger::Click));
}

TEST_F(GridModelTest, UnboundGridHasNoRows) {
  // A source without a set must answer as an empty grid, and a click on it reaches nobody.
  source.Bind(nullptr);
  model.Rebind();
  EXPECT_EQ(model.RowCount(), 0);
  EXPECT_EQ(model.CellText(0, 0), L"");
  model.Click(0, 0);
  EXPECT_TRUE(parent.events.empty());
}

TEST_F(GridModelTest, ParentMayEndCancelOrRebindFromItsHandler) {
  parent.answer = [&](const GridEvent& e) {
    if (e.code == kGridNotifyEndEdit) {
      // Runs inside the outer EndEdit. The nested call must neither notify again nor recurse,
      // which is why two events are expected in all.
      model.EndEdit();
      model.CancelEdit();
      set.DeleteRow(1);  // the edited row goes away
      model.Rebind();
    }
    return LRESULT{0};
  };
  ASSERT_TRUE(model.BeginEdit(2, kFormula, EditTrigger::Click));
  model.SetEditText(L"lost");
  // Deleting the first row moved "3*2" up to data-set row 2. Grid row 2 is gone, so writing "lost"
  // by the remembered row would go past the end; EndEdit has to check the row again after the
  // handler returns.
  EXPECT_FALSE(model.EndEdit());  // row 2 no longer exists
  EXPECT_EQ(set.GetRowCount(), 2);
  EXPECT_EQ(set.GetAsString(L"transformula", 2), L"3*2");
  EXPECT_EQ(parent.events.size(), 2u);
}

TEST_F(GridModelTest, CellButtonCarriesColumnAndRowOnlyWhereTheLayoutHasOne) {
  EXPECT_TRUE(model.PressButton(2, kFormula));
  ASSERT_EQ(parent.events.size(), 1u);
  EXPECT_EQ(parent.events[0].code, kGridNotifyCellButton);
  EXPECT_EQ(parent.events[0].row, 2);
  EXPECT_EQ(parent.events[0].column, kFormula);
  EXPECT_FALSE(model.PressButton(2, 2));
  // Row 3 is past the end. Like the column without a button, it returns false and sends no event.
  EXPECT_FALSE(model.PressButton(3, kFormula));
  EXPECT_EQ(parent.events.size(), 1u);
}

TEST_F(GridModelTest, ButtonPressedWhileEditingLeavesTheEditToTheParent) {
  parent.answer = [&](const GridEvent& e) {
    if (e.code == kGridNotifyCellButton) model.CancelEdit();
    return LRESULT{0};
  };
  ASSERT_TRUE(model.BeginEdit(1, kFormula, EditTrigger::Click));
  model.SetEditText(L"typed");
  // Pressing the button does not end the open edit first. The handler therefore decides what
  // becomes of "typed"; here it cancels, and the set keeps "2*2".
  EXPECT_TRUE(model.PressButton(1, kFormula));
  EXPECT_FALSE(model.IsEditing());
  EXPECT_EQ(set.GetAsString(L"transformula", 2), L"2*2");
  EXPECT_EQ(parent.events.back().code, kGridNotifyCellButton);
  EXPECT_EQ(parent.events.size(), 2u);  // no end-edit notification
}

// The codes are 16-bit values widened to UINT: 0xFF48 is 65352, or 65536 - 184. Casting -184 to a
// 32-bit UINT gives 0xFFFFFF48, so a parent comparing with the negative form would miss the event.
TEST(GridNotifyCodes, AreTheSixteenBitValues) {
  EXPECT_EQ(kGridNotifyEndEdit, 0xFF48u);
  EXPECT_EQ(kGridNotifyCellEnter, 0xFF4Bu);
  EXPECT_EQ(kGridNotifyCellEnterByKey, 0xFF37u);
  EXPECT_EQ(kGridNotifyCellEnterByDblClick, 0xFF38u);
  EXPECT_EQ(kGridNotifyCellButton, 0xFF5Du);
  EXPECT_NE(kGridNotifyEndEdit, static_cast<UINT>(-184));
  EXPECT_TRUE(IsGridCellEnter(65335) && IsGridCellEnter(65336) && IsGridCellEnter(65355));
  EXPECT_FALSE(IsGridCellEnter(65352));
}

}  // namespace
}  // namespace qzgrid
