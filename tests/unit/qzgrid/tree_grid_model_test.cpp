/*
 * Drives the tree grid's model without a window. A data set is bound under a title row, tree
 * levels are laid over its rows, and a sink records clicks, selection changes and finished edits.
 * Data rows have the same number in grid and set, because row 0 is the title. The tests pin down
 * the order of toggle, selection and click, what folding hides, and what survives a rebind. A set
 * of the same size keeps cell types, looks and levels; one of another size starts afresh.
 */
#include "suite/qztreegrid/DatasetTreeGridModel.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "suite/qzgrid/GridNotify.h"
#include "suite/qztables/NDataModelDataSet.h"
#include "suite/qztreegrid/GridBtnCell.h"
#include "suite/qztreegrid/TreeGridNotify.h"
#include "suite/qztreegrid/TreeGridRowPath.h"
#include "platform/text/encoding.h"
#include "tests/unit/qzgrid/cstring_printer.h"

namespace qztreegrid {
namespace {

// Covers three kinds of column: one with a title, one that is read-only and falls back to its
// caption as title, and a plain one for the check boxes.
constexpr const wchar_t* kLayout =
    L"<GridSet><GridHeaderFace>"
    L"<Section Caption=\"name\" Title=\"名称\"/>"
    L"<Section Caption=\"errorinfo\" Enable=\"0\"/>"
    L"<Section Caption=\"enable\"/>"
    L"</GridHeaderFace></GridSet>";
constexpr int kEnable = 2;

// What the parent saw, with the check state of the clicked cell at the
// moment it heard of the click.
struct Seen {
  UINT code;
  int row;
  int column;
  UINT checkState;
};

// Asks the grid for the cell while the event is being delivered, so the recorded state is what a
// real parent would read at that moment.
class Parent : public ITreeGridSink {
 public:
  explicit Parent(TreeGridModel& grid) : grid_(grid) {}
  LRESULT OnTreeGridEvent(const TreeGridEvent& e) override {
    UINT state = 0;
    // Title and plain cells give 0, which is also the value of an unticked box, so a 0 alone does
    // not prove that the cell was a check box.
    if (auto* btn = dynamic_cast<CGridBtnCellBase*>(grid_.Cell(e.row, e.column))) state = btn->GetDrawCtlState(0);
    seen.push_back({e.code, e.row, e.column, state});
    return answer;
  }
  // Kept apart from the list of events, so a test can tell the header call from the click
  // notification.
  void OnFixedRowClicked(int row, int column) override { header.push_back(column); }
  std::vector<Seen> seen;
  std::vector<int> header;
  LRESULT answer = 0;

 private:
  TreeGridModel& grid_;
};

class TreeGridTest : public ::testing::Test {
 protected:
  void SetUp() override {
    set.AddField(L"name", ftString);
    set.AddField(L"errorinfo", ftString);
    set.AddField(L"enable", ftInteger);
    // 1 rule A / 2 finding / 3 finding / 4 rule B / 5 finding
    const wchar_t* names[] = {L"A", L"a1", L"a2", L"B", L"b1"};
    for (int i = 0; i < 5; ++i) {
      const int r = set.InsertRow(0);
      set.SetAsString(L"name", r, names[i]);
      // Rows 1 to 5 get 0, 1, 0, 1, 0, so rows 2 and 4 are the ticked ones.
      set.SetAsInteger(L"enable", r, i % 2);
    }
    ASSERT_TRUE(grid.LoadLayout(kLayout));
    grid.SetSink(&parent);
    ASSERT_EQ(grid.Bind(&set), 1);
    const BYTE levels[] = {1, 2, 2, 1, 2};
    ASSERT_EQ(grid.SetTreeInfo(0, levels, 5), 1);
  }

  // Replaces the cells below the title row in the enable column with check boxes and ticks those
  // whose row holds "1". It needs a bound set, since both the row count and the state come from
  // there.
  void MakeCheckCells() {
    for (int r = 1; r < grid.RowCount(); ++r) {
      ASSERT_TRUE(grid.SetCellType(r, kEnable, RUNTIME_CLASS(CGridBtnCell)));
      auto* cell = static_cast<CGridBtnCellBase*>(grid.Cell(r, kEnable));
      cell->SetupBtns(0, DFC_BUTTON, DFCS_BUTTONCHECK, 0, 0, FALSE, nullptr);
      if (set.GetAsString(L"enable", r) == L"1") cell->SetDrawCtlState(0, DFCS_BUTTONCHECK | DFCS_CHECKED);
    }
  }

  // The order of these members matters: the grid must exist before the parent that keeps a
  // reference to it, and it is destroyed before the set it is bound to.
  NDataModelDataSet set;
  DataSetTreeGridModel grid;
  Parent parent{grid};
};

TEST_F(TreeGridTest, RowsAreDataSetRowsUnderATitleRow) {
  // Five data rows plus the title row.
  EXPECT_EQ(grid.RowCount(), 6);
  EXPECT_EQ(grid.Text(0, 0), L"名称");
  EXPECT_EQ(grid.Text(0, 1), L"errorinfo");
  EXPECT_EQ(grid.Text(4, 0), L"B");
  EXPECT_EQ(grid.Text(2, kEnable), L"1");
  CString field;
  EXPECT_TRUE(grid.ColumnName(kEnable, field));
  EXPECT_EQ(field, L"enable");
  EXPECT_FALSE(grid.ColumnName(3, field));
  // Field lookup ignores case, unlike FindColumn of the plain grid model.
  EXPECT_EQ(grid.FindColumnByField(L"ENABLE"), kEnable);
}

TEST_F(TreeGridTest, ActionsNameRowsByNumberOrByTheirPathOfTreeTexts) {
  // Rows: 1 A / 2 a1 / 3 a2 / 4 B / 5 b1; "a1" also under B would be found
  // under its own parent only.
  set.SetAsString(L"name", 5, L" a1 ");
  grid.Bind(&set);
  // A plain number is a grid row. A path starts at the top level, so "a1" alone finds nothing.
  // "#n" counts the children of a node from 0: "#1" is the second top node, row 4, and "B/#0" is
  // row 5, while "B/#1" does not exist.
  const struct {
    const wchar_t* arg;
    int row;  // -1: none
  } cases[] = {
      {L"3", 3},      {L"A", 1},       {L"A/a2", 3},  {L"B/a1", 5}, {L"B/#0", 5}, {L"#1", 4},
      {L"a1", -1},    {L"A/b1", -1},   {L"C", -1},    {L"A/a2/x", -1}, {L"B/#1", -1},
  };
  for (const auto& c : cases) {
    const auto row = FindTreeGridRow(grid, c.arg);
    EXPECT_EQ(row ? *row : -1, c.row) << qzplat::WideToUtf8(c.arg);
  }
}

TEST_F(TreeGridTest, CheckCellTogglesBeforeTheParentHearsOfTheClick) {
  MakeCheckCells();
  ASSERT_EQ(static_cast<CGridBtnCellBase*>(grid.Cell(2, kEnable))->GetDrawCtlState(0), DFCS_CHECKED);
  // Row 2 starts ticked. Were the parent told before the toggle, it would still record the checked
  // bit here.
  grid.Click(2, kEnable);
  ASSERT_FALSE(parent.seen.empty());
  const Seen& click = parent.seen.back();
  EXPECT_EQ(click.code, kTreeGridNotifyClick);
  EXPECT_EQ(click.row, 2);
  EXPECT_EQ(click.column, kEnable);
  EXPECT_EQ(click.checkState, DFCS_BUTTONCHECK);  // already unticked
  grid.Click(2, kEnable);
  EXPECT_EQ(parent.seen.back().checkState, DFCS_BUTTONCHECK | DFCS_CHECKED);  // exactly the checked bit
  // A click elsewhere leaves the box alone.
  grid.Click(2, 0);
  EXPECT_EQ(static_cast<CGridBtnCellBase*>(grid.Cell(2, kEnable))->GetDrawCtlState(0), DFCS_CHECKED);
}

TEST_F(TreeGridTest, InactiveAndPushButtonsDoNotToggle) {
  ASSERT_TRUE(grid.SetCellType(1, kEnable, RUNTIME_CLASS(CGridBtnCell)));
  auto* cell = static_cast<CGridBtnCellBase*>(grid.Cell(1, kEnable));
  // The TRUE marks the button inactive: the click leaves its state alone.
  cell->SetupBtns(0, DFC_BUTTON, DFCS_BUTTONCHECK, 0, 0, TRUE, nullptr);
  grid.Click(1, kEnable);
  EXPECT_EQ(cell->GetDrawCtlState(0), DFCS_BUTTONCHECK);
  // Only check boxes flip on a click. A push button keeps its state, but the parent still hears of
  // the click and can act on it.
  cell->SetupBtns(0, DFC_BUTTON, DFCS_BUTTONPUSH, 0, 0, FALSE, L"...");
  grid.Click(1, kEnable);
  EXPECT_EQ(cell->GetDrawCtlState(0), DFCS_BUTTONPUSH);
  EXPECT_EQ(parent.seen.back().code, kTreeGridNotifyClick);
  // Only grid cells can be made.
  EXPECT_FALSE(grid.SetCellType(1, 0, RUNTIME_CLASS(CObject)));
  EXPECT_FALSE(grid.SetCellType(1, 0, nullptr));
}

TEST_F(TreeGridTest, CellTypeChangeKeepsTextAndLooks) {
  grid.Cell(3, kEnable)->SetImage(2);
  grid.Cell(3, kEnable)->SetTextClr(0xFF0000);
  // A cell of another class has to be a new object, so text, image and colour must be carried
  // over. Fetch the cell again afterwards; a pointer taken before the change is stale.
  ASSERT_TRUE(grid.SetCellType(3, kEnable, RUNTIME_CLASS(CGridBtnCell)));
  EXPECT_EQ(grid.Cell(3, kEnable)->GetText(), L"0");
  EXPECT_EQ(grid.Cell(3, kEnable)->GetImage(), 2);
  EXPECT_EQ(grid.Cell(3, kEnable)->GetTextClr(), 0xFF0000u);
}

TEST_F(TreeGridTest, SelectionChangeIsToldOnlyWhenTheRowChanges) {
  grid.SetSingleRowSelection(true);
  grid.Click(3, 0);
  // The first click gives two events, selection change and then click. The next one, in the same
  // row, adds just one, which makes three.
  ASSERT_EQ(parent.seen.size(), 2u);
  EXPECT_EQ(parent.seen[0].code, kTreeGridNotifySelChanged);
  EXPECT_EQ(parent.seen[0].row, 3);
  EXPECT_EQ(grid.SelectedRange().GetMinRow(), 3);
  EXPECT_EQ(grid.SelectedRange().GetMaxCol(), 2);  // the whole row
  grid.Click(3, 1);
  EXPECT_EQ(parent.seen.size(), 3u);  // just the click
  grid.DoubleClick(3, 1);
  EXPECT_EQ(parent.seen.back().code, kTreeGridNotifyDblClick);
}

TEST_F(TreeGridTest, HeaderClickGoesToTheHeaderHandlerFirst) {
  grid.Click(0, 2);
  EXPECT_EQ(parent.header, std::vector<int>{2});
  ASSERT_EQ(parent.seen.size(), 1u);
  EXPECT_EQ(parent.seen[0].row, 0);
  // A click on the title row selects nothing, and -1 stands for no selection.
  EXPECT_EQ(grid.SelectedRange().GetMinRow(), -1);
  grid.Click(0, 7);  // not a cell
  EXPECT_EQ(parent.header.size(), 1u);
}

TEST_F(TreeGridTest, OutlineCollapseHidesRowsAndTheirClicks) {
  EXPECT_EQ(grid.ShownDataRows(), (std::vector<int>{1, 2, 3, 4, 5}));
  EXPECT_TRUE(grid.ToggleNode(1));
  // Rows 2 and 3 hang below row 1 and disappear with it. The remaining rows keep their numbers, so
  // row 4 is still B.
  EXPECT_EQ(grid.ShownDataRows(), (std::vector<int>{1, 4, 5}));
  grid.Click(2, 0);  // hidden
  EXPECT_TRUE(parent.seen.empty());
  // Shows nodes down to the given level: 1 leaves rows 1 and 4, and 6 is deeper than this tree, so
  // everything is open again.
  grid.Outline().DisplayOutline(1);
  EXPECT_EQ(grid.ShownDataRows(), (std::vector<int>{1, 4}));
  grid.Outline().DisplayOutline(6);
  EXPECT_EQ(grid.ShownDataRows().size(), 5u);
  EXPECT_FALSE(grid.ToggleNode(2));  // a leaf
}

TEST_F(TreeGridTest, CollapsingMovesTheFocusOutOfTheClosedSubtree) {
  grid.SetSingleRowSelection(true);
  // Row 3 is about to be hidden. Focus and selection have to move up to row 1, the node being
  // closed, or they would stay on a row that cannot be seen.
  grid.SetFocusCell(3, 1);
  grid.ToggleNode(1);
  EXPECT_EQ(grid.FocusCell().row, 1);
  EXPECT_EQ(grid.SelectedRange().GetMinRow(), 1);
}

TEST_F(TreeGridTest, DeletingRowsDeletesTheBoundRowsAndKeepsTheTreeOnRebind) {
  MakeCheckCells();
  // Marks a cell that will move: once rows 1 to 3 are deleted, row 5 is row 2, and the image is
  // looked for there.
  grid.Cell(5, 1)->SetImage(1);
  EXPECT_EQ(grid.DeleteDataRows(1, 3), 3);
  EXPECT_EQ(set.GetRowCount(), 2);
  EXPECT_EQ(set.GetAsString(L"name", 1), L"B");
  EXPECT_EQ(grid.RowCount(), 3);
  EXPECT_EQ(grid.Text(1, 0), L"B");
  // Binding the shrunk set again keeps the looks and the levels.
  grid.Bind(&set);
  EXPECT_EQ(grid.Cell(2, 1)->GetImage(), 1);
  EXPECT_NE(dynamic_cast<CGridBtnCellBase*>(grid.Cell(2, kEnable)), nullptr);
  EXPECT_EQ(grid.Outline().Level(2), 2);
  EXPECT_TRUE(grid.ToggleNode(1));
  // Out-of-range bounds are clipped; the header is never deleted.
  EXPECT_EQ(grid.DeleteDataRows(0, 99), 2);
  EXPECT_EQ(set.GetRowCount(), 0);
  EXPECT_EQ(grid.RowCount(), 1);
  EXPECT_EQ(grid.DeleteDataRows(1, 1), 0);
}

TEST_F(TreeGridTest, BindingASetOfAnotherSizeStartsAfresh) {
  MakeCheckCells();
  // Six rows no longer match the five the grid was built for, so old cell types and levels could
  // belong to the wrong rows. Cells are plain again and each row is back on level 1.
  set.InsertRow(0);
  grid.Bind(&set);
  EXPECT_EQ(grid.RowCount(), 7);
  EXPECT_EQ(dynamic_cast<CGridBtnCellBase*>(grid.Cell(2, kEnable)), nullptr);
  EXPECT_EQ(grid.Outline().Level(2), 1);
  NDataModelDataSet empty;
  empty.AddField(L"name", ftString);
  grid.Bind(&empty);
  EXPECT_EQ(grid.RowCount(), 1);
  EXPECT_EQ(grid.Text(0, 0), L"名称");
  // Lets go of the local set, which is destroyed when this test ends, before the grid is.
  grid.Bind(nullptr);
  EXPECT_EQ(grid.RowCount(), 1);
}

TEST_F(TreeGridTest, EditingWritesTheSetUnlessRejectedOrReadOnly) {
  ASSERT_TRUE(grid.BeginEdit(4, 0));
  grid.SetEditText(L"B2");
  EXPECT_TRUE(grid.EndEdit());
  EXPECT_EQ(set.GetAsString(L"name", 4), L"B2");
  EXPECT_EQ(grid.Text(4, 0), L"B2");
  // The parent now rejects, yet the edit still opens; the answer counts when the edit ends. The
  // set keeps "B2".
  parent.answer = qzgrid::kGridRejectEdit;
  ASSERT_TRUE(grid.BeginEdit(4, 0));
  grid.SetEditText(L"no");
  EXPECT_FALSE(grid.EndEdit());
  EXPECT_EQ(set.GetAsString(L"name", 4), L"B2");
  EXPECT_EQ(parent.seen.back().code, qzgrid::kGridNotifyEndEdit);
  // Column 1 is closed by the layout, whereas the check after it fails because the whole grid is
  // closed.
  EXPECT_FALSE(grid.BeginEdit(4, 1));  // the layout's Enable="0"
  grid.SetEditable(false);
  EXPECT_FALSE(grid.BeginEdit(4, 0));
}

TEST_F(TreeGridTest, RefusedLayoutLeavesNoColumns) {
  CString error;
  // The text is cut off before its closing tags. A refusal clears the columns that SetUp had
  // loaded, and a tree of zero levels is still accepted afterwards.
  EXPECT_FALSE(grid.LoadLayout(L"<GridSet><GridHeaderFace>", &error));
  EXPECT_FALSE(error.IsEmpty());
  EXPECT_EQ(grid.ColumnCount(), 0);
  EXPECT_EQ(grid.SetTreeInfo(0, nullptr, 0), 1);
}

TEST_F(TreeGridTest, NewLayoutLetsGoOfTheSetBoundBefore) {
  // A view frees its set after use and loads the layout again before it
  // binds the next one; the grid must not read the freed set meanwhile.
  auto gone = std::make_unique<NDataModelDataSet>();
  gone->AddField(L"name", ftString);
  gone->InsertRow(0);
  grid.Bind(gone.get());
  // The set is freed while still bound, so LoadLayout may only drop its pointer and must not look
  // into the set.
  gone.reset();
  ASSERT_TRUE(grid.LoadLayout(kLayout));
  EXPECT_EQ(grid.Bound(), nullptr);
  EXPECT_EQ(grid.RowCount(), 1);
  // Without a set there are no data rows to delete, so the call returns 0, and the next Bind
  // starts normally.
  EXPECT_EQ(grid.DeleteDataRows(1, 1), 0);
  grid.Bind(&set);
  EXPECT_EQ(grid.RowCount(), 6);
}

}  // namespace
}  // namespace qztreegrid
