/*
 * Checks the main grid's rows through the editor model: adding, deleting, moving, filtering by
 * floor, extracting the predefined items and summing a selection. The tests create floors, mostly
 * seed rows, open the editor on one floor and compare the filtered data set with the expected
 * labels, ids and order numbers. Set() and Cell() count rows from 1, while Enter, CurrentRow and
 * the selection count from 0. Opening leaves no current row, so a delete or move that needs one
 * has to be preceded by Enter.
 */
#include <gtest/gtest.h>

#include "editor_fixture.h"

namespace editor_test {
namespace {

using Strings = std::vector<std::string>;

class RowsTest : public EditorTest {};

TEST_F(RowsTest, AddOnAnEmptyTableStartsIdsAndOrderAtOne) {
  AddFloors({{3, 3, L"三层"}});
  Open(3);
  // The counter holds the largest id in use, 0 for an empty table, and a new row gets the next
  // number.
  EXPECT_EQ(model->Rows().IdCounter(), 0);
  EXPECT_FALSE(model->IsModified());

  model->AddRow();
  ASSERT_EQ(Set().GetRowCount(), 1);
  EXPECT_EQ(Set().GetAsInteger(F::id, 1), 1);
  EXPECT_EQ(Set().GetAsInteger(F::indexs, 1), 1);
  EXPECT_EQ(Cell(1, F::floorid), "3");
  EXPECT_EQ(Cell(1, F::floorshowid), "3");
  EXPECT_EQ(Cell(1, F::calitemname), "1");
  EXPECT_EQ(Cell(1, F::unit), "m2");
  EXPECT_EQ(Cell(1, F::mainmode), "0");
  EXPECT_EQ(Cell(1, F::itemcharacter), "项目特征");
  EXPECT_EQ(Cell(1, F::transformula), "");
  // Adding moves the cursor to the new row.
  EXPECT_EQ(model->Rows().CurrentRow(), 0);
  EXPECT_TRUE(model->IsModified());
}

TEST_F(RowsTest, AddFollowsTheFloorsLastRowAndTheLargestId) {
  AddFloors({{1, 1, L"首层"}, {2, 5, L"二层"}});
  SeedRows({{1, L"A"}, {2, L"X"}, {1, L"B"}});
  Open(2);
  // The counter covers the whole table and not just the shown floor. Three seeded rows make it 3,
  // so the new row gets id 4 although only id 2 is visible on floor 2.
  EXPECT_EQ(model->Rows().IdCounter(), 3);
  model->AddRow();
  EXPECT_EQ(Labels(), (Strings{"X", ""}));
  EXPECT_EQ(Ints(F::id), (std::vector<int>{2, 4}));
  EXPECT_EQ(Ints(F::indexs), (std::vector<int>{1, 2}));
  // The second number given to AddFloors is the floor's show id, which may differ from its id:
  // here 5 for floor 2.
  EXPECT_EQ(Cell(2, F::floorshowid), "5");
}

TEST_F(RowsTest, TheFloorFilterShowsOneFloorInItsOrder) {
  AddFloors({{1, 1, L"首层"}, {2, 2, L"二层"}});
  SeedRows({{1, L"A"}, {2, L"X"}, {1, L"B"}, {1, L"C"}});
  // Stored out of order: the grid sorts by indexs.
  {
    CAccessProject_EditOtherItemTable access;
    auto set = access.GetDataSet();
    // 9 is above the order numbers of B and C, so A must come last on its floor.
    set->SetAsInteger(F::indexs, 1, 9);
    ASSERT_TRUE(access.SaveDataSet(*set));
  }
  Open(1);
  EXPECT_EQ(Labels(), (Strings{"B", "C", "A"}));
  // The order numbers are made gapless for the shown floor, so the stored 9 has become 3.
  EXPECT_EQ(Ints(F::indexs), (std::vector<int>{1, 2, 3}));
  model->SelectFloor(2);
  EXPECT_EQ(Labels(), (Strings{"X"}));
}

TEST_F(RowsTest, DeletingTheMiddleOfThreeRenumbers) {
  AddFloors({{1, 1, L"首层"}});
  SeedRows({{1, L"A"}, {1, L"B"}, {1, L"C"}});
  Open(1);
  Enter(1);
  int asked = 0;
  EXPECT_EQ(model->DeleteRows([&] { ++asked; return true; }), OtherItemEditorModel::DeleteOutcome::Deleted);
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(Labels(), (Strings{"A", "C"}));
  EXPECT_EQ(Ints(F::indexs), (std::vector<int>{1, 2}));
  // The cursor keeps its index, which now belongs to C.
  EXPECT_EQ(model->Rows().CurrentRow(), 1);
  EXPECT_TRUE(model->IsModified());
}

TEST_F(RowsTest, DeleteDeclinedOrWithoutARowKeepsTheRows) {
  AddFloors({{1, 1, L"首层"}});
  SeedRows({{1, L"A"}, {1, L"B"}});
  Open(1);
  EXPECT_EQ(model->DeleteRows(kYes), OtherItemEditorModel::DeleteOutcome::Nothing);  // no current row
  Enter(1);
  // There is a current row this time, so it is the answer no that keeps it.
  EXPECT_EQ(model->DeleteRows(kNo), OtherItemEditorModel::DeleteOutcome::Nothing);
  EXPECT_EQ(Labels(), (Strings{"A", "B"}));
}

TEST_F(RowsTest, DeletingTheLastRowMovesTheCursorUpAndSelectedRowsGoTogether) {
  AddFloors({{1, 1, L"首层"}});
  SeedRows({{1, L"A"}, {1, L"B"}, {1, L"C"}, {1, L"D"}});
  Open(1);
  Enter(3);
  model->DeleteRows(kYes);
  // D was last at index 3; with it gone the cursor falls back to the new last row.
  EXPECT_EQ(model->Rows().CurrentRow(), 2);
  // These toggles select rows 0 and 2 only because the first delete left the selection empty. Had
  // row 2 still been selected, toggling would release it and C would survive.
  model->Selection().ToggleSelection(0);
  model->Selection().ToggleSelection(2);
  model->DeleteRows(kYes);
  EXPECT_EQ(Labels(), (Strings{"B"}));
  EXPECT_TRUE(model->Selection().IsEmpty());
  EXPECT_EQ(model->Rows().CurrentRow(), 0);
}

TEST_F(RowsTest, MoveUpExchangesContentButNotIdOrOrder) {
  AddFloors({{1, 1, L"首层"}});
  SeedRows({{1, L"A", L"1", L"2*3", L"VA", L"6"}, {1, L"B", L"5", L"7", L"", L"7"}});
  Open(1);
  // The bytes 0x00 and 0xFF would not survive a swap done as text, and the null in the other row
  // checks that null is exchanged as well.
  Set().SetBlob(F::itemcharacter, 1, NBlob{0x00, 0x01, 0xFF});
  Set().SetNull(F::itemcharacter, 2);
  Enter(1);
  ASSERT_TRUE(model->MoveUp());
  EXPECT_EQ(Labels(), (Strings{"B", "A"}));
  // Ids and order numbers stay at their positions while the contents change places, so the order
  // needs no renumbering after a move.
  EXPECT_EQ(Ints(F::id), (std::vector<int>{1, 2}));
  EXPECT_EQ(Ints(F::indexs), (std::vector<int>{1, 2}));
  EXPECT_EQ(Cell(1, F::calitemname), "5");
  EXPECT_EQ(Cell(2, F::variable), "VA");
  EXPECT_EQ(Cell(2, F::transformula), "2*3");
  NBlob moved;
  ASSERT_TRUE(Set().GetBlob(F::itemcharacter, 2, moved));
  EXPECT_EQ(moved, (NBlob{0x00, 0x01, 0xFF}));
  EXPECT_TRUE(Set().IsNull(F::itemcharacter, 1));
  EXPECT_EQ(model->Rows().CurrentRow(), 0);
  // Cursor and selection both follow the moved row, so a repeated move acts on the same content.
  ASSERT_EQ(model->Selection().Count(), 1);
  EXPECT_TRUE(model->Selection().IsSelected(0));
  EXPECT_TRUE(model->IsModified());
}

TEST_F(RowsTest, MovesStopAtTheEnds) {
  AddFloors({{1, 1, L"首层"}});
  SeedRows({{1, L"A"}, {1, L"B"}});
  Open(1);
  EXPECT_FALSE(model->MoveUp());  // no cursor
  Enter(0);
  EXPECT_FALSE(model->MoveUp());
  ASSERT_TRUE(model->MoveDown());
  EXPECT_EQ(Labels(), (Strings{"B", "A"}));
  EXPECT_EQ(model->Rows().CurrentRow(), 1);
  EXPECT_FALSE(model->MoveDown());
}

TEST_F(RowsTest, ExtractAllAppendsEveryPredefinedItemOnEachRun) {
  AddFloors({{1, 1, L"首层"}});
  SeedRows({{1, L"A"}});
  Open(1);
  std::vector<std::pair<int, std::string>> calls;
  // Notes the item together with what the row's cell holds during the call. The comparison below
  // thus proves that the item number is written before the handler runs.
  model->SetCalcItemHandler([&](int row, int item) {
    calls.push_back({item, Cell(row, F::calitemname)});
    if (item == 7) Set().SetAsString(F::quantity, row, L"12.5");
  });
  CString message;
  ASSERT_TRUE(model->ExtractAll(message));
  // One seeded row plus the items 2 to 35 gives 1 + 34 = 35 rows.
  ASSERT_EQ(Set().GetRowCount(), 35);
  ASSERT_EQ(calls.size(), 34u);
  for (int item = 2; item <= 35; ++item) {
    const int row = item;  // after the floor's one row
    EXPECT_EQ(Cell(row, F::calitemname), std::to_string(item));
    EXPECT_EQ(Set().GetAsInteger(F::indexs, row), row);
    EXPECT_EQ(calls[static_cast<std::size_t>(item - 2)], std::make_pair(item, std::to_string(item)));
  }
  // What the handler writes into its row must outlast the rest of the run.
  EXPECT_EQ(Cell(7, F::quantity), "12.5");
  EXPECT_TRUE(model->IsModified());
  ASSERT_TRUE(model->ExtractAll(message));
  // A second run reuses no row and appends 34 more: 35 + 34 = 69.
  EXPECT_EQ(Set().GetRowCount(), 69);
}

TEST_F(RowsTest, ExtractAllNeedsTheFloorsDrawing) {
  AddFloors({{1, 1, L"首层"}, {2, 2, L"二层"}});
  Open(1);
  // This changes the shown floor only; the open drawing is still that of floor 1.
  model->SelectFloor(2);
  CString message;
  EXPECT_FALSE(model->ExtractAll(message));
  EXPECT_EQ(U8(message), "请先打开 2 层图纸或输入计算公式");
  EXPECT_EQ(Set().GetRowCount(), 0);
  EXPECT_FALSE(model->IsModified());
}

TEST_F(RowsTest, TheOpenFloorIsTheDrawingOpenNowNotTheOneAtLoad) {
  AddFloors({{1, 1, L"首层"}, {2, 2, L"二层"}});
  Open(1);
  CString message;
  // 1 means that the shown floor's drawing is open; 0 comes with a message naming the floor.
  EXPECT_EQ(model->CheckFloorOpen(message), 1);
  // The user opens floor 2's drawing while the editor stays open.
  CSLComponentManager::Instance()->SetCurFloorID(2);
  EXPECT_EQ(model->CheckFloorOpen(message), 0);
  EXPECT_EQ(U8(message), "请先打开 1 层图纸或输入计算公式");
  model->SelectFloor(2);
  EXPECT_EQ(model->CheckFloorOpen(message), 1);
}

TEST_F(RowsTest, SelectionSumIsFormattedAndEmptyWithoutSelection) {
  AddFloors({{1, 1, L"首层"}});
  SeedRows({{1, L"A", L"1", L"", L"", L"1.5"}, {1, L"B", L"1", L"", L"", L"2"}, {1, L"C", L"1", L"", L"", L"4"}});
  Open(1);
  EXPECT_EQ(U8(model->SelectedSumText()), "");
  model->Selection().ToggleSelection(0);
  model->Selection().ToggleSelection(1);
  // 1.5 + 2, written without trailing zeros.
  EXPECT_EQ(U8(model->SelectedSumText()), "求和=3.5");
  model->Selection().ClearSelection();
  // A click without Shift or Ctrl selects its row alone, so the sum is C's quantity.
  EXPECT_EQ(U8(model->CellClick(2, 0).sumText), "求和=4");
}

TEST_F(RowsTest, FloorTreeTextsAndTheInitialFloor) {
  // Added against their order on purpose: the tree sorts by the show id, which puts floor 4 before
  // floor 7.
  AddFloors({{7, 2, L"二层"}, {4, 1, L"首层"}});
  Open(7);
  const auto& tree = model->FloorTree();
  ASSERT_EQ(tree.size(), 2u);
  EXPECT_EQ(U8(tree[0].text), "        首层层");
  EXPECT_EQ(tree[0].floorId, 4);
  EXPECT_EQ(U8(otheritems::FloorCaption(tree[1])), "二层层");
  // The caret is a position in the tree, not a floor id.
  EXPECT_EQ(model->InitialCaret(), 1);
  EXPECT_EQ(model->SelectedFloor(), 7);
}

}  // namespace
}  // namespace editor_test
