// The data-set tree grid as a window: clicks reach the parent's message map
// after the cell acted, header clicks go to the derived grid, row deletion
// takes the bound rows with it, and the drivers see and work the tree.
#include "suite/qztreegrid/CTreeGridCtrlForDataSet.h"

#include <gtest/gtest.h>

#include <vector>

#include "suite/qztables/NDataModelDataSet.h"
#include "tests/unit/qzgrid/cstring_printer.h"

namespace {

// The same number goes to the grid's Create and to the message map below. If the two differed, the
// parent's handlers would not be called.
constexpr UINT kTreeId = 307;
constexpr UINT kHeaderBoxId = 260;

// Parent window that records what its message map receives. It reads the check state of the
// clicked cell during the notification, because a later look could not show which came first, the
// toggle or the message.
class ResultView : public CWnd {
 public:
  std::vector<UINT> codes;
  std::vector<int> rows;
  // The start value differs from the states the tests expect, so it shows that no button cell has
  // been clicked yet.
  UINT stateAtClick = 0xFFFF;
  int headerCommands = 0;
  // Not owned. It must be set before the first click, since the click handler uses it without a
  // check.
  CTreeGridCtrlForDataSet* grid = nullptr;

 protected:
  void OnGridClick(NMHDR* hdr, LRESULT* result) {
    auto* nm = reinterpret_cast<NM_GRIDVIEW*>(hdr);
    codes.push_back(hdr->code);
    rows.push_back(nm->iRow);
    // A plain cell fails the cast and leaves the state of the previous click in place.
    if (auto* box = dynamic_cast<CGridBtnCellBase*>(grid->GetCell(nm->iRow, nm->iColumn)))
      stateAtClick = box->GetDrawCtlState(0);
    *result = 0;
  }
  void OnGridOther(NMHDR* hdr, LRESULT* result) {
    codes.push_back(hdr->code);
    rows.push_back(reinterpret_cast<NM_GRIDVIEW*>(hdr)->iRow);
    *result = 0;
  }
  void OnHeaderBox() { ++headerCommands; }
  DECLARE_MESSAGE_MAP()
};

// Only the plain click records a cell state; double clicks and selection changes just log code and
// row. The button entry receives the WM_COMMAND that the grid sends for a header click.
BEGIN_MESSAGE_MAP(ResultView, CWnd)
  ON_NOTIFY(qztreegrid::kTreeGridNotifyClick, kTreeId, &ResultView::OnGridClick)
  ON_NOTIFY(qztreegrid::kTreeGridNotifyDblClick, kTreeId, &ResultView::OnGridOther)
  ON_NOTIFY(qztreegrid::kTreeGridNotifySelChanged, kTreeId, &ResultView::OnGridOther)
  ON_BN_CLICKED(kHeaderBoxId, &ResultView::OnHeaderBox)
END_MESSAGE_MAP()

// A result grid as the model check builds one: check boxes in "enable",
// header clicks of column 3 forwarded to a companion control.
class ResultGrid : public CTreeGridCtrlForDataSet {
 public:
  CWnd* headerControl = nullptr;
  int SetDataSet(NDataModelDataSet* set) override {
    // The base call comes first because it creates the rows and columns that the loop goes
    // through.
    if (!CTreeGridCtrlForDataSet::SetDataSet(set)) return 0;
    CString name;
    for (int c = 0; c < GetColumnCount(); ++c) {
      if (!GetColumnName(c, name) || name != L"enable") continue;
      // Starts at 1 to leave the title row alone. From there on, grid row and data-set row have
      // the same number.
      for (int r = 1; r <= set->GetRowCount(); ++r) {
        SetCellType(r, c, RUNTIME_CLASS(CGridBtnCell));
        auto* cell = static_cast<CGridBtnCellBase*>(GetCell(r, c));
        cell->SetupBtns(0, DFC_BUTTON, DFCS_BUTTONCHECK, 0, 0, 0, nullptr);
        // DFCS_BUTTONCHECK is 0, so DFCS_CHECKED alone still describes a ticked check box.
        if (set->GetAsString(L"enable", r) == L"1") cell->SetDrawCtlState(0, DFCS_CHECKED);
      }
    }
    return 1;
  }
  // Builds the message that a clicked button sends its parent: control id in the low word,
  // BN_CLICKED in the high word, window handle in lParam. SendMessage waits for the handler, so
  // the command has been handled before the parent hears of the header click.
  void OnFixedRowClick(CCellID& cell) override {
    CTreeGridCtrlForDataSet::OnFixedRowClick(cell);
    if (IsValid(cell) && cell.row == 0 && cell.col == 3 && headerControl)
      GetParent()->SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<unsigned>(headerControl->GetDlgCtrlID()), BN_CLICKED),
                               reinterpret_cast<LPARAM>(headerControl->m_hWnd));
  }
};

class TreeGridCtrlTest : public ::testing::Test {
 protected:
  // The order counts: the view exists before its children, the layout before the data set is
  // bound, and the tree levels come last because they describe the bound rows.
  void SetUp() override {
    for (const wchar_t* f : {L"name", L"errorinfo", L"level", L"enable"}) set.AddField(f, ftString);
    // Each pair is name and enable. Row 3 is the only one that starts unticked.
    const wchar_t* rowsData[][2] = {{L"规则A", L"1"}, {L"错误1", L"1"}, {L"错误2", L"0"}, {L"规则B", L"1"}, {L"错误3", L"1"}};
    for (auto& d : rowsData) {
      const int r = set.InsertRow(0);
      set.SetAsString(L"name", r, d[0]);
      set.SetAsString(L"enable", r, d[1]);
    }
    view.grid = &grid;
    ASSERT_TRUE(view.CreateEx(0, nullptr, L"result", WS_POPUP | WS_VISIBLE, CRect(0, 0, 900, 600), nullptr, 0));
    ASSERT_TRUE(grid.Create(CRect(0, 40, 880, 560), &view, kTreeId));
    ASSERT_TRUE(box.Create(nullptr, L"", WS_CHILD | WS_VISIBLE, CRect(0, 0, 16, 10), &view, kHeaderBoxId));
    ASSERT_TRUE(grid.LoadGridXML(
        L"<GridSet><GridHeaderFace>"
        L"<Section Caption=\"name\" Title=\"名称\" Width=\"200\"/>"
        L"<Section Caption=\"errorinfo\" Title=\"说明\" Width=\"300\"/>"
        L"<Section Caption=\"level\" Width=\"40\"/>"
        L"<Section Caption=\"enable\" Title=\"忽略\" Width=\"40\"/>"
        L"</GridHeaderFace></GridSet>"));
    ASSERT_EQ(grid.SetDataSet(&set), 1);
    // One level per data row: rows 2 and 3 belong to row 1, and row 5 belongs to row 4.
    const BYTE depths[] = {1, 2, 2, 1, 2};
    ASSERT_EQ(grid.SetTreeInfo(0, depths, 5), 1);
    grid.GetTreeColumn().TreeDisplayOutline(6);
    grid.SetSingleRowSelection(TRUE);
    grid.SetEditable(FALSE);
  }
  // The children go first, since destroying the view would take their windows with it.
  void TearDown() override {
    grid.DestroyWindow();
    box.DestroyWindow();
    view.DestroyWindow();
  }
  // An empty result means that the action worked; otherwise the text tells why it was refused.
  qzplat::UiActionError Act(std::wstring verb, std::vector<std::wstring> args) {
    return grid.PerformUiAction(qzplat::UiAction{std::move(verb), std::move(args)});
  }

  NDataModelDataSet set;
  ResultView view;
  ResultGrid grid;
  CWnd box;
};

TEST_F(TreeGridCtrlTest, CheckBoxTogglesBeforeTheParentsClickHandlerRuns) {
  // Row 3 starts with "0", so the parent must already see it ticked. The box toggles although
  // SetUp made the grid read-only. The row also changes, which puts the selection event before the
  // click.
  EXPECT_EQ(Act(L"click", {L"3", L"enable"}), L"");
  EXPECT_EQ(view.stateAtClick, DFCS_CHECKED);  // was unticked
  ASSERT_EQ(view.codes.size(), 2u);
  EXPECT_EQ(view.codes[0], qztreegrid::kTreeGridNotifySelChanged);
  EXPECT_EQ(view.codes[1], qztreegrid::kTreeGridNotifyClick);
  EXPECT_EQ(view.rows[1], 3);
  EXPECT_EQ(grid.GetSelectedCellRange().GetMinRow(), 3);
  // Action columns count from 1, so "4" is the same cell as "enable". The row stays selected, and
  // the second click unticks the box.
  EXPECT_EQ(Act(L"click", {L"3", L"4"}), L"");
  EXPECT_EQ(view.stateAtClick, DFCS_BUTTONCHECK);
}

TEST_F(TreeGridCtrlTest, HeaderClickOfColumnThreeIsForwardedAsTheCompanionsClick) {
  grid.headerControl = &box;
  // Column "4" of the action is column 3 of the cell id, the one that is forwarded; "1" below is
  // column 0 and is not.
  EXPECT_EQ(Act(L"click", {L"0", L"4"}), L"");
  EXPECT_EQ(view.headerCommands, 1);
  EXPECT_EQ(view.rows.back(), 0);  // the parent hears the header click too
  EXPECT_EQ(Act(L"click", {L"0", L"1"}), L"");
  EXPECT_EQ(view.headerCommands, 1);
}

TEST_F(TreeGridCtrlTest, DeletingASubtreeDeletesItsBoundRows) {
  EXPECT_EQ(grid.DeleteRow(1, 3), 3);
  EXPECT_EQ(set.GetRowCount(), 2);
  EXPECT_EQ(set.GetAsString(L"name", 1), L"规则B");
  // Two data rows remain plus the title row. The set has the size the grid already shows, so
  // binding it again keeps the tree: row 2 is still on level 2.
  grid.SetDataSet(&set);
  EXPECT_EQ(grid.GetRowCount(), 3);
  EXPECT_EQ(grid.GetItemText(1, 0), L"规则B");
  EXPECT_EQ(grid.GetTreeColumn().GetTreeLevel(2), 2);
  EXPECT_EQ(grid.DeleteRow(2), 1);
  EXPECT_EQ(set.GetRowCount(), 1);
}

TEST_F(TreeGridCtrlTest, DriversSeeTheTreeAndFoldIt) {
  qzplat::UiDescription d;
  grid.DescribeForUi(d);
  EXPECT_EQ(d.kind, L"tree grid");
  // One title line and five rows. With everything open, a line's index equals its row number.
  ASSERT_EQ(d.lines.size(), 6u);
  EXPECT_NE(d.lines[0].find(L"名称"), std::wstring::npos);
  EXPECT_NE(d.lines[1].find(L"- 规则A"), std::wstring::npos);
  EXPECT_NE(d.lines[2].find(L"    错误1"), std::wstring::npos);
  EXPECT_NE(d.lines[2].find(L"[x]"), std::wstring::npos);
  EXPECT_NE(d.lines[3].find(L"[ ]"), std::wstring::npos);

  EXPECT_EQ(Act(L"collapse", {L"1"}), L"");
  // Starts from an empty description, so the count below covers the second call alone. Folding row
  // 1 hides rows 2 and 3 and leaves four lines.
  d = {};
  grid.DescribeForUi(d);
  ASSERT_EQ(d.lines.size(), 4u);
  EXPECT_NE(d.lines[1].find(L"+ 规则A"), std::wstring::npos);
  EXPECT_NE(Act(L"click", {L"2", L"1"}), L"");  // hidden now
  EXPECT_NE(Act(L"toggle", {L"5"}), L"");       // a leaf
  EXPECT_EQ(Act(L"expand", {L"1"}), L"");
  // A column can also be named by its title.
  EXPECT_EQ(Act(L"dblclick", {L"2", L"名称"}), L"");
  EXPECT_EQ(view.codes.back(), qztreegrid::kTreeGridNotifyDblClick);
  EXPECT_EQ(view.rows.back(), 2);
}

TEST_F(TreeGridCtrlTest, DriverReachesRowsFarBelowTheWindow) {
  // Makes 2005 rows in a grid 520 pixels high. The action must bring row 1900 into view before it
  // clicks, and then scroll back up for row 2.
  for (int i = 0; i < 2000; ++i) set.InsertRow(0);
  grid.SetDataSet(&set);
  EXPECT_EQ(Act(L"click", {L"1900", L"1"}), L"");
  EXPECT_EQ(view.rows.back(), 1900);
  EXPECT_EQ(Act(L"click", {L"2", L"1"}), L"");
  EXPECT_EQ(view.rows.back(), 2);
}

TEST_F(TreeGridCtrlTest, ReadOnlyGridRefusesEdits) {
  // Refused because SetUp turned editing off. Once it is on, the same kind of action writes
  // straight through to the data set.
  EXPECT_NE(Act(L"edit", {L"1", L"1", L"x"}), L"");
  grid.SetEditable(TRUE);
  EXPECT_EQ(Act(L"edit", {L"1", L"errorinfo", L"说明文字"}), L"");
  EXPECT_EQ(set.GetAsString(L"errorinfo", 1), L"说明文字");
}

}  // namespace
