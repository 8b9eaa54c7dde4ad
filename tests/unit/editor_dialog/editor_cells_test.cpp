// Editing through the grids: formulas and variables in the main grid, the
// refusals and their messages, the selection sum and the sub-items.
#include "editor_dialog_fixture.h"

namespace editor_dialog_test {
namespace {

class EditorCellsTest : public EditorDialogTest {
 protected:
  void SetUp() override {
    EditorDialogTest::SetUp();
    OpenSample();
    Open();
  }
};

TEST_F(EditorCellsTest, FormulasUseTheVariablesOfOtherRowsAndFollowTheirChanges) {
  Do(L"select 356 -1层");
  Do(L"click 368");
  Do(L"click 368");
  Do(L"edit 204 1 variable A");
  Do(L"edit 204 1 transformula 2*3");
  Do(L"edit 204 2 transformula A+1");
  EXPECT_EQ(Column(L"quantity"), (Strings{"6", "7"}));
  Do(L"edit 204 1 transformula 10");
  EXPECT_EQ(Column(L"quantity"), (Strings{"10", "11"}));
  EXPECT_EQ(Column(L"transformula"), (Strings{"10", "A+1"}));
  EXPECT_TRUE(Editor().Model().IsModified());
  // The other floor's A is its own.
  Do(L"select 356 1层");
  EXPECT_EQ(Column(L"quantity"), (Strings{"6", "9", "3"}));
}

TEST_F(EditorCellsTest, RefusedEditsKeepTheCellAndSayWhy) {
  struct Case {
    const wchar_t* line;
    const wchar_t* message;  // nullptr: refused without a word
    const wchar_t* field;
    Strings after;
  };
  const Case cases[] = {
      {L"edit 204 2 variable A", L"变量有重复!", L"variable", {"A", "B", "C"}},
      {L"edit 204 2 variable 12", nullptr, L"variable", {"A", "B", "C"}},
      {L"edit 204 1 transformula A+1", L"不能包括自己的变量!", L"transformula", {"2*3", "A*1.5", "B-A"}},
      {L"edit 204 1 transformula C*2", L"变量循环引用!", L"transformula", {"2*3", "A*1.5", "B-A"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(U8(std::wstring(c.line)));
    if (c.message) ui.ExpectMessageBox(IDOK, c.message);
    Do(c.line);
    EXPECT_EQ(Column(c.field), c.after);
    EXPECT_EQ(Column(L"quantity"), (Strings{"6", "9", "3"}));
  }
  ASSERT_EQ(ui.MessageBoxes().size(), 3u);
  EXPECT_EQ(ui.MessageBoxes()[0].caption, L"");
  EXPECT_EQ(ui.MessageBoxes()[0].flags, 0u);
}

TEST_F(EditorCellsTest, AFormulaTheEvaluatorCannotReadIsKeptWithoutAValue) {
  ui.ExpectMessageBox(IDOK, L"计算公式有误: ");
  Do(L"edit 204 3 transformula 2*");
  EXPECT_EQ(Column(L"transformula"), (Strings{"2*3", "A*1.5", "2*"}));
  // No value is stored, and the grid marks the row so that it can be found.
  EXPECT_EQ(Column(L"quantity"), (Strings{"6", "9", "(无法计算)"}));
  EXPECT_EQ(U8(Editor().Model().Rows().DataSet()->GetAsString(L"quantity", 3)), "");
}

TEST_F(EditorCellsTest, TheQuantityAndTheCharacteristicsAreNeverTyped) {
  for (const wchar_t* field : {L"quantity", L"itemcharacter"}) {
    SCOPED_TRACE(U8(std::wstring(field)));
    const Strings before = Column(field);
    EXPECT_NE(Refusal(L"edit 204 1 " + std::wstring(field) + L" 5").find(L"是只读的"), std::wstring::npos);
    EXPECT_EQ(Column(field), before);
  }
}

TEST_F(EditorCellsTest, TheSumLabelFollowsTheSelection) {
  struct Step {
    const wchar_t* click;
    const char* sum;
    int selected;
  };
  const Step steps[] = {
      {L"click 204 1 dename", "求和=6", 1},
      {L"click 204 3 dename ctrl", "求和=9", 2},
      {L"click 204 2 dename shift", "求和=15", 2},
      {L"click 204 3 dename ctrl", "求和=18", 3},
      {L"click 204 1 dename ctrl", "求和=12", 2},
      {L"click 204 2 dename", "求和=9", 1},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(U8(std::wstring(s.click)));
    Do(s.click);
    EXPECT_EQ(Text(IDC_EDITOTHER_SUM), s.sum);
    EXPECT_EQ(Editor().Model().Selection().Count(), s.selected);
  }
  // The grid paints the selected rows.
  const std::wstring shown = qzplat::RenderWindow(Editor());
  EXPECT_NE(shown.find(L">*2 |"), std::wstring::npos) << U8(shown);
  EXPECT_NE(shown.find(L"   1 |"), std::wstring::npos) << U8(shown);
}

TEST_F(EditorCellsTest, SubItemsAddUpIntoTheirRow) {
  Do(L"click 204 1 dename");
  EXPECT_TRUE(Enabled(IDC_EDITOTHER_DETAILGRID));
  Do(L"click 32772");
  Do(L"click 32772");
  Do(L"edit 241 1 transformula 1.5");
  Do(L"edit 241 2 transformula 2.25");
  Do(L"edit 241 2 positions 梁下");
  EXPECT_EQ(DetailColumn(L"quantity"), (Strings{"1.5", "2.25"}));
  EXPECT_EQ(DetailColumn(L"positions"), (Strings{"", "梁下"}));
  EXPECT_EQ(Column(L"transformula")[0], "2*3+子项工程量");
  EXPECT_EQ(Column(L"quantity"), (Strings{"9.75", "14.625", "4.875"}));  // B = A*1.5 and C = B-A follow

  // Another row shows its own (none); back on the first, its sub-items return.
  Do(L"click 204 2 dename");
  EXPECT_TRUE(DetailColumn(L"quantity").empty());
  Do(L"click 204 1 dename");
  EXPECT_EQ(DetailColumn(L"quantity"), (Strings{"1.5", "2.25"}));

  Do(L"click 241 1 positions");
  Do(L"click 32774");
  Do(L"click 32774");
  EXPECT_TRUE(DetailColumn(L"quantity").empty());
  EXPECT_EQ(Column(L"transformula")[0], "2*3+0");
  EXPECT_EQ(Column(L"quantity")[0], "6");
}

// Adding, copying and deleting sub-items changes the row's quantity, and
// the sum of the selected rows follows at once.
TEST_F(EditorCellsTest, TheSumFollowsTheSubItemsOfTheSelectedRows) {
  Do(L"click 204 2 dename");
  Do(L"click 204 1 dename ctrl");  // rows 1 and 2 selected, row 1 current
  ASSERT_EQ(Text(IDC_EDITOTHER_SUM), "求和=15");
  struct Step {
    const wchar_t* line;
    const char* quantity;  // of row 1
    const char* sum;
  };
  const Step steps[] = {
      {L"click 32772", "6", "求和=15"},
      {L"edit 241 1 transformula 2", "8", "求和=20"},  // B = A*1.5 follows
      {L"click 32773", "10", "求和=25"},
      {L"click 32772", "10", "求和=25"},
      {L"click 241 1 transformula", "10", "求和=25"},
      {L"click 32774", "8", "求和=20"},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(U8(std::wstring(s.line)));
    Do(s.line);
    EXPECT_EQ(Column(L"quantity")[0], s.quantity);
    EXPECT_EQ(Text(IDC_EDITOTHER_SUM), s.sum);
  }
}

// A row that lost its value to a rename shows the mark in red in its
// quantity cell; the stored quantity stays empty and the formula as typed.
// The mark goes with the value's return.
TEST_F(EditorCellsTest, ARowThatLostItsValueIsMarkedInTheGrid) {
  ui.ExpectMessageBox(IDOK, L"第2、3行");
  Do(L"edit 204 1 variable Z");
  EXPECT_EQ(Column(L"quantity"), (Strings{"6", "(无法计算)", "(无法计算)"}));
  EXPECT_EQ(Column(L"transformula"), (Strings{"2*3", "A*1.5", "B-A"}));
  EXPECT_EQ(U8(Editor().Model().Rows().DataSet()->GetAsString(L"quantity", 2)), "");
  CGridCtrlForEditOtherItem& grid = Editor().MainGrid();
  CGridCellColors colors;
  grid.GetCellColors(CCellID(1, grid.FindColumn(L"quantity")), nullptr, colors);
  EXPECT_EQ(colors.text, otheritems::kNoValueText);
  grid.GetCellColors(CCellID(1, grid.FindColumn(L"transformula")), nullptr, colors);
  EXPECT_NE(colors.text, otheritems::kNoValueText);
  const std::wstring shown = qzplat::RenderWindow(Editor());
  EXPECT_NE(shown.find(L"| A*1.5 | B | (无法计算) |"), std::wstring::npos) << U8(shown);

  Do(L"edit 204 1 variable A");
  EXPECT_EQ(Column(L"quantity"), (Strings{"6", "9", "3"}));
}

TEST_F(EditorCellsTest, EnteringACellByKeyOrDoubleClickShowsItsRowsSubItems) {
  Do(L"click 204 1 dename");
  Do(L"click 32772");
  Do(L"focus 204");
  Do(L"key down");
  EXPECT_EQ(Editor().DetailGrid().GetRowCount(), 1);  // the cursor moved, nothing was entered
  Do(L"key f2");
  EXPECT_EQ(Editor().DetailGrid().GetRowCount(), 0);
  Do(L"key escape");
  Do(L"dblclick 204 1 dename");
  EXPECT_EQ(Editor().DetailGrid().GetRowCount(), 1);
}

TEST_F(EditorCellsTest, APredefinedItemLocksTheSubItems) {
  Do(L"edit 204 2 calitemname 5");
  Do(L"click 204 2 dename");
  EXPECT_FALSE(Enabled(IDC_EDITOTHER_DETAILGRID));
  EXPECT_FALSE(Enabled(ID_DETAIL_ADD));
  EXPECT_FALSE(Enabled(ID_DETAIL_COPY));
  EXPECT_FALSE(Enabled(ID_DETAIL_DELETE));
  EXPECT_EQ(Editor().DetailGrid().GetEnableFlag(), 0);
  Do(L"click 204 1 dename");
  EXPECT_TRUE(Enabled(ID_DETAIL_ADD));
  EXPECT_EQ(Editor().DetailGrid().GetEnableFlag(), 1);
}

TEST_F(EditorCellsTest, TheSubItemMenuOpensOnlyWhileTheSubItemsMayBeEdited) {
  Do(L"click 204 1 dename");
  Do(L"click 32772");
  ui.ExpectMenu(ID_DETAIL_COPY);
  Do(L"click 241 1 transformula");
  Do(L"rclick 241 1 transformula");
  ASSERT_EQ(ui.menus.size(), 1u);
  EXPECT_NE(ui.menus[0].find(L"32774 \"删除\""), std::wstring::npos) << U8(ui.menus[0]);
  EXPECT_EQ(Editor().DetailGrid().GetRowCount(), 2);

  Editor().DetailGrid().SetEnableFlag(0);
  Do(L"rclick 241 1 transformula");
  EXPECT_EQ(ui.menus.size(), 1u);
}

}  // namespace
}  // namespace editor_dialog_test
