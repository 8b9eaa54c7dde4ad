// The data-set grid as a window: what its parent's message map receives,
// and what the UI drivers see and do.
#include "suite/qzgrid/CGridCtrlForDataSet.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/text/encoding.h"
#include "suite/qzprojdata/gridface/CGridFaceManager.h"
#include "suite/qztables/NDataModelDataSet.h"
#include "tests/unit/qzgrid/cstring_printer.h"

namespace {

// The message map matches notifications by this id, so a grid created with another one would leave
// the notices empty.
constexpr UINT kGridId = 204;

// The text is copied into a string, so a notice can be examined after the handler has returned.
// Rows here count from 0, while the data set and the UI driver count from 1.
struct Notice {
  UINT code;
  UINT_PTR from;
  int row;
  int column;
  std::wstring text;
};

// A dialog-like parent whose message map takes the grid's notifications by
// code, as the editor's does.
class GridParent : public CWnd {
 public:
  std::vector<Notice> notices;
  bool rejectEdits = false;
  CString storedAtEndEdit;
  NDataModelDataSet* set = nullptr;

 protected:
  void Record(NMHDR* hdr) {
    // The cast works because a notification structure begins with its NMHDR, the usual layout for
    // WM_NOTIFY.
    auto* nm = reinterpret_cast<NM_GRIDVIEW*>(hdr);
    notices.push_back({hdr->code, hdr->idFrom, nm->iRow, nm->iColumn, nm->pszText});
  }
  void OnEndEdit(NMHDR* hdr, LRESULT* result) {
    Record(hdr);
    auto* nm = reinterpret_cast<NM_GRIDVIEW*>(hdr);
    // Reads the stored value while the notification is still running, which lets a test tell
    // whether the grid writes before or after asking. The +1 turns the grid row into a data set
    // row.
    if (set) storedAtEndEdit = set->GetAsString(L"transformula", nm->iRow + 1);
    *result = rejectEdits ? qzgrid::kGridRejectEdit : 0;
  }
  void OnEnter(NMHDR* hdr, LRESULT* result) {
    Record(hdr);
    *result = 0;
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(GridParent, CWnd)
  ON_NOTIFY(qzgrid::kGridNotifyEndEdit, kGridId, &GridParent::OnEndEdit)
  ON_NOTIFY(qzgrid::kGridNotifyCellEnter, kGridId, &GridParent::OnEnter)
  ON_NOTIFY(qzgrid::kGridNotifyCellEnterByKey, kGridId, &GridParent::OnEnter)
  ON_NOTIFY(qzgrid::kGridNotifyCellEnterByDblClick, kGridId, &GridParent::OnEnter)
  ON_NOTIFY(qzgrid::kGridNotifyCellButton, kGridId, &GridParent::OnEnter)
END_MESSAGE_MAP()

// A derived grid as the editor builds one: its own click and colours.
class SelectingGrid : public CGridCtrlForDataSet {
 public:
  std::vector<int> clicked;
  // The row is noted before the base class acts, and the base call keeps the normal click
  // behaviour.
  void CellClick(int row, int column) override {
    clicked.push_back(row);
    CGridCtrlForDataSet::CellClick(row, column);
  }
  void GetCellColors(const CCellID& cell, CDC* dc, CGridCellColors& colors) override {
    CGridCtrlForDataSet::GetCellColors(cell, dc, colors);
    // Applied after the base colours, otherwise they would replace it. Just the row clicked last
    // is tinted.
    if (!clicked.empty() && cell.row == clicked.back()) colors.back = 0xE6FFE6;
  }
};

// Builds a parent window with a grid bound to three records, whose formulas are 1, 2*3 and 1.
// Tests act through the driver interface and then compare the notices, the data set and the grid's
// own state.
class GridCtrlTest : public ::testing::Test {
 protected:
  void SetUp() override {
    set.AddField(L"id", ftInteger);
    set.AddField(L"positions", ftString);
    set.AddField(L"transformula", ftString);
    set.AddField(L"quantity", ftString);
    for (int i = 1; i <= 3; ++i) {
      const int r = set.InsertRow(0);
      set.SetAsInteger(L"id", r, i);
      set.SetAsString(L"transformula", r, i == 2 ? L"2*3" : L"1");
    }
    parent.set = &set;
    ASSERT_TRUE(parent.CreateEx(0, nullptr, L"editor", WS_POPUP | WS_VISIBLE, CRect(0, 0, 900, 600), nullptr, 0));
    ASSERT_TRUE(grid.Create(CRect(10, 10, 800, 400), &parent, kGridId));
    // The column layout is loaded from the source tree, so the tests do not depend on an installed
    // copy.
    CGridFaceManager::Instance()->SetFaceFolders(
        {qzplat::Utf8ToWide(std::string(QZ_SOURCE_DIR) + "/resources/gridfaces")});
    ASSERT_TRUE(grid.LoadGridSet(CGridFaceManager::Instance()->GetGridFace(CGridFaceManager::EditOterItem_Detail)));
    grid.SetFixedRowCount(1);
    grid.SetDataSet(&set);
    grid.InitInputMode();
    grid.SetEditable(TRUE);
  }
  void TearDown() override {
    grid.DestroyWindow();
    parent.DestroyWindow();
    // The face manager is one shared instance, so its folders are set back or later tests would
    // inherit this one.
    CGridFaceManager::Instance()->SetFaceFolders({CGridFaceManager::DefaultFaceFolder()});
  }
  // An empty result means success and any other text is the error. Rows are given counting from 1,
  // and a column either by number or by field name.
  qzplat::UiActionError Act(std::wstring verb, std::vector<std::wstring> args) {
    return grid.PerformUiAction(qzplat::UiAction{std::move(verb), std::move(args)});
  }

  NDataModelDataSet set;
  GridParent parent;
  SelectingGrid grid;
};

TEST_F(GridCtrlTest, ColumnsAreToldByTheirFieldNameCaptions) {
  EXPECT_EQ(grid.GetColumnCount(), 4);
  const int formula = grid.FindColumn(L"transformula");
  ASSERT_GE(formula, 0);
  EXPECT_EQ(grid.GetColumnCaption(formula), L"transformula");
  EXPECT_EQ(grid.GetColumnFieldName(formula), L"transformula");
  // Grid row 1 is the second record, the one with 2*3.
  EXPECT_EQ(grid.GetItemText(1, formula), L"2*3");
  EXPECT_EQ(grid.GetDataSet(1), &set);
}

TEST_F(GridCtrlTest, RejectedEditReachesTheParentAndKeepsTheOldText) {
  parent.rejectEdits = true;
  // The driver call succeeds even though the parent turns the edit down: rejection is the parent's
  // answer and not a driver error. The parent hears of the entered cell with the old text first,
  // then of the ended edit with the new one.
  EXPECT_EQ(Act(L"edit", {L"2", L"transformula", L"a+b"}), L"");
  ASSERT_EQ(parent.notices.size(), 2u);
  EXPECT_EQ(parent.notices[0].code, qzgrid::kGridNotifyCellEnter);
  EXPECT_EQ(parent.notices[0].text, L"2*3");
  EXPECT_EQ(parent.notices[1].code, qzgrid::kGridNotifyEndEdit);
  EXPECT_EQ(parent.notices[1].from, kGridId);
  EXPECT_EQ(parent.notices[1].row, 1);
  EXPECT_EQ(parent.notices[1].text, L"a+b");
  EXPECT_EQ(set.GetAsString(L"transformula", 2), L"2*3");
}

TEST_F(GridCtrlTest, AcceptedEditIsWrittenAfterTheParentSawIt) {
  // The column is given by number this time, and 3 means transformula.
  EXPECT_EQ(Act(L"edit", {L"2", L"3", L"4+5"}), L"");
  EXPECT_EQ(set.GetAsString(L"transformula", 2), L"4+5");
  // The parent still found the old value when the edit ended, so it can refuse before anything is
  // stored.
  EXPECT_EQ(parent.storedAtEndEdit, L"2*3");
  EXPECT_EQ(grid.GetCurrentRow(), 1);
  EXPECT_FALSE(grid.IsEditing());
}

TEST_F(GridCtrlTest, ReadOnlyColumnRefusesTheDriversEdit) {
  const auto error = Act(L"edit", {L"1", L"quantity", L"9"});
  // The searched words mean that something is read-only, so the refusal has to state its reason.
  EXPECT_NE(error.find(L"是只读的"), std::wstring::npos);
  EXPECT_EQ(set.GetAsString(L"quantity", 1), L"");
  // The parent still heard the cell was entered, once.
  ASSERT_EQ(parent.notices.size(), 1u);
  EXPECT_EQ(parent.notices[0].code, qzgrid::kGridNotifyCellEnter);
}

TEST_F(GridCtrlTest, WithoutInputModeTheEditTakesTwoClicks) {
  // The first click now only enters the cell, and a second is needed to open the editor. The
  // driver has to cover both within one edit action.
  grid.Model().SetInputMode(false);
  EXPECT_EQ(Act(L"edit", {L"3", L"transformula", L"8"}), L"");
  EXPECT_EQ(set.GetAsString(L"transformula", 3), L"8");
  EXPECT_EQ(parent.notices.front().code, qzgrid::kGridNotifyCellEnter);
}

TEST_F(GridCtrlTest, CellButtonSendsColumnAndRow) {
  const int formula = grid.FindColumn(L"transformula");
  EXPECT_EQ(Act(L"button", {L"3", L"transformula"}), L"");
  ASSERT_EQ(parent.notices.size(), 1u);
  EXPECT_EQ(parent.notices[0].code, qzgrid::kGridNotifyCellButton);
  // Driver row 3 arrives as row 2.
  EXPECT_EQ(parent.notices[0].row, 2);
  EXPECT_EQ(parent.notices[0].column, formula);
  // The positions column has no button, so the request must fail with a text and not pass
  // silently.
  EXPECT_NE(Act(L"button", {L"3", L"positions"}), L"");
}

TEST_F(GridCtrlTest, DriverClicksReachTheDerivedGridAndItsColours) {
  EXPECT_EQ(Act(L"click", {L"2", L"1"}), L"");
  // Going through the overridden CellClick shows that the driver takes the same path as a user's
  // click.
  EXPECT_EQ(grid.clicked, std::vector<int>{1});
  qzplat::UiDescription d;
  grid.DescribeForUi(d);
  EXPECT_EQ(d.kind, L"grid");
  ASSERT_EQ(d.lines.size(), 4u);  // titles and three rows
  EXPECT_NE(d.lines[0].find(L"计算公式"), std::wstring::npos);
  // The first mark stands for the cursor and the second for the changed background. A plain row
  // has blanks in both places, as the next check shows.
  EXPECT_EQ(d.lines[2].substr(0, 3), L">*2");  // the cursor row, painted by the derived grid
  EXPECT_EQ(d.lines[1].substr(0, 3), L"  1");
}

TEST_F(GridCtrlTest, BadDriverArgumentsAreRefusedClearly) {
  // Row 0 lies before the first row and row 4 after the last of three. The calls below fail on an
  // unknown column, a missing column, an unknown modifier and an unknown key.
  EXPECT_NE(Act(L"edit", {L"0", L"1", L"x"}), L"");
  EXPECT_NE(Act(L"edit", {L"4", L"1", L"x"}), L"");
  EXPECT_NE(Act(L"edit", {L"1", L"nosuch", L"x"}), L"");
  EXPECT_NE(Act(L"click", {L"1"}), L"");
  EXPECT_NE(Act(L"click", {L"1", L"1", L"alt"}), L"");
  EXPECT_NE(Act(L"key", {L"NoKey"}), L"");
  grid.EnableWindow(FALSE);
  // The arguments are valid here; the click is refused because the window is disabled.
  EXPECT_NE(Act(L"click", {L"1", L"1"}), L"");
  EXPECT_TRUE(parent.notices.empty());
}

TEST_F(GridCtrlTest, RebindAfterTheRowsChangeAndUnbind) {
  // The cursor is put on the third row, the very record deleted next. After binding again it has
  // to move up to the last remaining row, 1, and not point past the end.
  grid.SetFocusCell(2, 1);
  set.DeleteRow(3);
  grid.SetDataSet(&set);
  EXPECT_EQ(grid.GetRowCount(), 2);
  EXPECT_EQ(grid.GetCurrentRow(), 1);
  const int before = grid.GetRedrawCount();
  grid.SetDataSet(nullptr);
  EXPECT_EQ(grid.GetDataSet(1), nullptr);
  EXPECT_EQ(grid.GetRowCount(), 0);
  // Unbinding has to repaint, or the old rows would stay visible.
  EXPECT_GT(grid.GetRedrawCount(), before);
}

TEST_F(GridCtrlTest, MissingFaceLeavesTheGridWithoutColumns) {
  CString face = CGridFaceManager::Instance()->GetGridFace(L"NoSuchGridFace");
  EXPECT_TRUE(face.IsEmpty());
  EXPECT_FALSE(grid.LoadGridSet(face));
  EXPECT_FALSE(grid.GetLayoutError().IsEmpty());
  // The columns loaded in SetUp are dropped as well, while the data set stays bound.
  EXPECT_EQ(grid.GetColumnCount(), 0);
  EXPECT_EQ(grid.GetDataSet(1), &set);
}

TEST_F(GridCtrlTest, GridTakesOverATemplatesGridWindow) {
  // A dialog template makes a plain window of the class "CGridCtrl"; the
  // dialog's grid object takes it over, as DDX_Control does.
  ASSERT_TRUE(CVirtualGridCtrl::RegisterWindowClass());
  // For a child window the menu argument carries the control id. Using the same id sends this
  // grid's notifications through the parent's existing map entries.
  HWND placeholder = CreateWindowExW(0, CVirtualGridCtrl::kWindowClass, L"", WS_CHILD | WS_VISIBLE, 0, 420, 800, 160,
                                     parent.m_hWnd, reinterpret_cast<HMENU>(static_cast<UINT_PTR>(kGridId)),
                                     nullptr, nullptr);
  ASSERT_NE(placeholder, nullptr);
  CGridCtrlForDataSet sub;
  ASSERT_TRUE(sub.SubclassWindow(placeholder));
  // From here on the handle leads to this object, so messages for the template's window reach its
  // handlers.
  EXPECT_EQ(CWnd::FromHandle(sub.m_hWnd), &sub);
  sub.LoadGridSet(CGridFaceManager::Instance()->GetGridFace(CGridFaceManager::EditOterItem_Detail));
  sub.SetDataSet(&set);
  sub.InitInputMode();
  EXPECT_EQ(sub.PerformUiAction(qzplat::UiAction{L"edit", {L"1", L"transformula", L"3+4"}}), L"");
  EXPECT_EQ(set.GetAsString(L"transformula", 1), L"3+4");
  EXPECT_EQ(parent.notices.back().code, qzgrid::kGridNotifyEndEdit);
  // The grid object is local, so its window is destroyed before the object goes away.
  sub.DestroyWindow();
}

TEST_F(GridCtrlTest, DriverReachesRowsFarBelowTheWindow) {
  // With the three records from SetUp this makes 3003 rows, far more than fit the window. Row 2500
  // can be clicked only after scrolling down, and row 1 only after scrolling back up.
  for (int i = 0; i < 3000; ++i) set.InsertRow(0);
  grid.SetDataSet(&set);
  EXPECT_EQ(Act(L"click", {L"2500", L"2"}), L"");
  EXPECT_EQ(grid.clicked.back(), 2499);
  EXPECT_EQ(Act(L"click", {L"1", L"2"}), L"");
  EXPECT_EQ(grid.clicked.back(), 0);
}

TEST_F(GridCtrlTest, KeysTypedIntoTheGridEditTheFocusedCell) {
  grid.SetFocusCell(0, grid.FindColumn(L"positions"));
  // The first typed character opens the editor without a click, and Return then stores the text.
  EXPECT_EQ(Act(L"type", {L"A区"}), L"");
  EXPECT_EQ(Act(L"key", {L"Return"}), L"");
  EXPECT_EQ(set.GetAsString(L"positions", 1), L"A区");
  // Entering by typing has its own code, which lets the parent tell it from a click.
  EXPECT_EQ(parent.notices.front().code, qzgrid::kGridNotifyCellEnterByKey);
}

}  // namespace
