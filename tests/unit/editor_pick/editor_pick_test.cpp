// The formula cells' buttons of the editor's two grids: objects picked in
// a drawing of lines, the measure taken in the chooser, and the formula.
#include "suite/qzarxcore/CGUtilDb.h"
#include "suite/qzgrid/GridParentNotify.h"
#include "tests/unit/editor_dialog/editor_dialog_fixture.h"
#include "tests/unit/measuring/drawing_fixture.h"

namespace editor_dialog_test {
namespace {

// Runs a whole pick. Answers are queued on the console and the chooser's reply is registered, then
// the cell's button is pressed and the grids are read back. Both must be ready before the button,
// because the pick is finished by the time Do returns.
class EditorPickTest : public EditorDialogTest {
 protected:
  void SetUp() override {
    EditorDialogTest::SetUp();
    // The tests append their lines to the current document's database, so a drawing must be open
    // first.
    ASSERT_EQ(acDocManager->appContextNewDocument(), Acad::eOk);
    OpenSample();
    Open();
    Do(L"select 356 -1层");
    Do(L"click 368");
  }
  void TearDown() override {
    EditorDialogTest::TearDown();
    acDocManager->closeAll();
    // The console is shared by the whole process, so answers and transcript of one test must not
    // reach the next.
    qzplat::HostConsole::Instance().Reset();
  }

  std::wstring Line(double x0, double y0, double x1, double y1) {
    AcDbObjectId id;
    // EXPECT and not ASSERT, because gtest's fatal checks need a function that returns void.
    EXPECT_EQ(CGUtilDb::append(new AcDbLine(AcGePoint3d(x0, y0, 0), AcGePoint3d(x1, y1, 0)), id,
                               curDoc()->database()),
              1);
    // The handle names the line in a typed selection answer.
    return id.handle().ascii();
  }
  // Two lines of 1500 and 2500 mm, as one selection answer.
  std::wstring TwoLines() { return Line(0, 0, 1500, 0) + L" " + Line(0, 1000, 2500, 1000); }
  static void Type(std::vector<std::wstring> lines) {
    // The lines are consumed in order, one for each prompt; an empty line is a plain Enter.
    qzplat::HostConsole::Instance().SetInput(std::make_unique<qztest::FedLines>(std::move(lines)));
  }
  bool EditorShown() { return Editor().IsWindowVisible() != FALSE; }
};

TEST_F(EditorPickTest, MainGridTakesTheChosenMeasureIntoTheFormula) {
  struct Case {
    const wchar_t* formula;  // typed before the pick; nullptr: none
    std::vector<std::wstring> typed;  // after the selection answer
    int radio;
    Strings formulaAfter;
    Strings quantityAfter;
  };
  // The lines measure 1500 + 2500 mm, taken as 4 m. The measure is appended with a plus, so 1
  // becomes 1+4 = 5, while an empty formula becomes just 4. The mode letter may be lower case. Two
  // lines have no volume, so 0 is appended and the value stays 2.
  const std::vector<Case> cases = {
      {L"1", {L"D"}, IDC_TAKE_LENGTH, {"1+4"}, {"5"}},
      {L"1", {L""}, IDC_TAKE_LENGTH, {"1+4"}, {"5"}},  // the default is drawing objects
      {nullptr, {L"d"}, IDC_TAKE_LENGTH, {"4"}, {"4"}},
      {L"2", {L"D"}, IDC_TAKE_VOLUME, {"2+0"}, {"2"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(U8(c.typed.front()));
    if (c.formula)
      Do(L"edit 204 1 transformula " + std::wstring(c.formula));
    else
      Editor().Model().Rows().DataSet()->SetAsString(L"transformula", 1, L"");
    // The mode comes first, then the objects, then an empty line that ends the selection.
    std::vector<std::wstring> typed = c.typed;
    typed.push_back(TwoLines());
    typed.push_back(L"");
    Type(typed);
    ui.ExpectDialog(IDD_DIALOG_SELECTRESULT).Check(c.radio).Ok();
    // What the editor shows the moment it comes back after the chooser.
    Strings formulaShown, quantityShown;
    std::string sumShown;
    // The editor is hidden during the pick. Reading the cells as it is shown again catches a
    // formula stored too late, which the checks after the command would not notice.
    ui.onShown = [&](CWnd&) {
      formulaShown = Column(L"transformula");
      quantityShown = Column(L"quantity");
      sumShown = Text(IDC_EDITOTHER_SUM);
    };
    Do(L"button 204 1 transformula");
    // The callback refers to variables of this loop pass, so it must be removed before they go out
    // of scope.
    ui.onShown = nullptr;
    EXPECT_EQ(Column(L"transformula"), c.formulaAfter);
    EXPECT_EQ(Column(L"quantity"), c.quantityAfter);
    EXPECT_TRUE(EditorShown());
    EXPECT_EQ(formulaShown, c.formulaAfter);
    EXPECT_EQ(quantityShown, c.quantityAfter);
    // There is one row, so the sum shown equals its quantity.
    EXPECT_EQ(sumShown, "求和=" + c.quantityAfter[0]);
  }
}

TEST_F(EditorPickTest, MainGridRectangleOfFourLinesGivesItsArea) {
  Do(L"edit 204 1 transformula 1");
  // Four lines joined end to end, 3000 by 2000 mm. Their length is 3 + 2 + 3 + 2 = 10 m and their
  // area 3 * 2 = 6 m2, so the formula becomes 1+6 with the value 7.
  const std::wstring rect = Line(0, 0, 3000, 0) + L" " + Line(3000, 0, 3000, 2000) + L" " + Line(3000, 2000, 0, 2000) +
                            L" " + Line(0, 2000, 0, 0);
  Type({L"D", rect, L""});
  // The chooser is rendered while it is open, since its controls are gone after Ok.
  std::wstring shown;
  ui.ExpectDialog(IDD_DIALOG_SELECTRESULT)
      .Call([&shown](CDialog& d) { shown = qzplat::RenderWindow(d); })
      .Check(IDC_TAKE_AREA)
      .Ok();
  Do(L"button 204 1 transformula");
  EXPECT_NE(shown.find(L"edit 387 \"10\""), std::wstring::npos) << U8(shown);
  EXPECT_EQ(Column(L"transformula"), (Strings{"1+6"}));
  EXPECT_EQ(Column(L"quantity"), (Strings{"7"}));
}

TEST_F(EditorPickTest, MainGridCancelsChangeNothing) {
  struct Case {
    const char* what;
    std::vector<std::wstring> typed;
    bool chooser;  // the chooser opens and is left with Escape
  };
  // ^C cancels the prompt it answers. G asks for components, and the drawing holds only plain
  // lines, so even "all" finds none. In the last case objects are found and the chooser itself is
  // cancelled.
  const std::vector<Case> cases = {
      {"prompt cancelled", {L"^C"}, false},
      {"selection cancelled", {L"D", L"^C"}, false},
      {"nothing selected", {L"D", L""}, false},
      {"no component picked", {L"G", L"all", L""}, false},
      {"chooser escaped", {L"D", L"all", L""}, true},
  };
  Do(L"edit 204 1 transformula 2*3");
  // The handles are not needed, but the drawing must contain lines; otherwise "all" would select
  // nothing and the chooser would not open in the last case.
  TwoLines();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Type(c.typed);
    // Length is checked before the cancel, so a measure is there to be taken and the cancel alone
    // keeps it out.
    if (c.chooser) ui.ExpectDialog(IDD_DIALOG_SELECTRESULT).Check(IDC_TAKE_LENGTH).Cancel();
    Do(L"button 204 1 transformula");
    EXPECT_EQ(Column(L"transformula"), (Strings{"2*3"}));
    EXPECT_EQ(Column(L"quantity"), (Strings{"6"}));
    EXPECT_TRUE(EditorShown());
  }
}

// The user may change the chosen text; a formula the end-of-edit rules
// refuse is not stored, and the old formula keeps its value.
TEST_F(EditorPickTest, MainGridRefusedFormulaKeepsTheOldOne) {
  // Gives the row the variable A, so a formula with A in it would refer to itself.
  Do(L"edit 204 1 variable A");
  Do(L"edit 204 1 transformula 1");
  Type({L"D", TwoLines(), L""});
  // The measured length 4 is overwritten with A, which would make the formula 1+A.
  ui.ExpectDialog(IDD_DIALOG_SELECTRESULT).SetText(IDC_RESULT_LENGTH, L"A").Check(IDC_TAKE_LENGTH).Ok();
  ui.ExpectMessageBox(IDOK, L"不能包括自己的变量!");
  Do(L"button 204 1 transformula");
  EXPECT_EQ(Column(L"transformula"), (Strings{"1"}));
  EXPECT_EQ(Column(L"quantity"), (Strings{"1"}));
}

// The grid faces give only the formula columns a button; a button of any
// other column (as another face could give one) reaches the editor's
// handlers and starts no pick.
TEST_F(EditorPickTest, OtherColumnsPickNothing) {
  // These steps give the row the formula 1 plus a sub-item worth 2, so a pick started by mistake
  // would show in either grid.
  Do(L"edit 204 1 transformula 1");
  Do(L"click 204 1 定额名称");
  Do(L"click 32772");
  Do(L"edit 241 1 transformula 2");
  Do(L"edit 241 1 positions 梁下");
  // Valid answers are waiting, so a pick started by mistake would find objects to work on.
  Type({L"D", TwoLines(), L""});
  EXPECT_FALSE(Refusal(L"button 204 1 calitemname").empty()) << "the face gives calitemname no button";
  struct Case {
    const char* what;
    CVirtualGridCtrl* grid;
    const wchar_t* field;
  };
  for (const Case& c : {Case{"main grid, calculation item", &Editor().MainGrid(), L"calitemname"},
                        Case{"main grid, unit", &Editor().MainGrid(), L"unit"},
                        Case{"sub-items, position", &Editor().DetailGrid(), L"positions"}}) {
    SCOPED_TRACE(c.what);
    // Looked up by field name, so the test does not depend on the order of the columns.
    const int column = c.grid->FindColumn(c.field);
    ASSERT_GE(column, 0);
    EXPECT_EQ(qzgrid::NotifyGridParent(*c.grid, qzgrid::kGridNotifyCellButton, 0, column, c.grid->GetItemText(0, column)),
              0);
    EXPECT_EQ(Column(L"transformula"), (Strings{"1+子项工程量"}));
    EXPECT_EQ(Column(L"quantity"), (Strings{"3"}));
    EXPECT_EQ(DetailColumn(L"transformula"), (Strings{"2"}));
    EXPECT_EQ(DetailColumn(L"positions"), (Strings{"梁下"}));
    EXPECT_TRUE(EditorShown());
  }
  // The console's prompts contain this word, so its absence shows that nothing was asked.
  EXPECT_EQ(qzplat::HostConsole::Instance().Transcript().find(L"选择"), std::wstring::npos) << "no prompt, no selection";
}

TEST_F(EditorPickTest, SubItemPickAppendsToTheSubItemAndTheSumReachesTheRow) {
  Do(L"edit 204 1 transformula 1");
  Do(L"click 204 1 定额名称");
  Do(L"click 32772");
  Do(L"edit 241 1 transformula 2");
  EXPECT_EQ(Column(L"transformula"), (Strings{"1+子项工程量"}));
  EXPECT_EQ(Column(L"quantity"), (Strings{"3"}));
  // No mode letter comes first: the sub-item's button goes straight to the selection.
  Type({TwoLines(), L""});
  std::wstring shown;
  ui.ExpectDialog(IDD_DIALOG_SELECTRESULT)
      .Call([&shown](CDialog& d) { shown = qzplat::RenderWindow(d); })
      .Check(IDC_TAKE_LENGTH)
      .Ok();
  Strings subItemShown, quantityShown;
  // Reads both grids when the editor comes back: the sub-item's formula and the main row's
  // quantity must already be up to date.
  ui.onShown = [&](CWnd&) {
    subItemShown = DetailColumn(L"transformula");
    quantityShown = Column(L"quantity");
  };
  Do(L"button 241 1 transformula");
  ui.onShown = nullptr;
  // The sub-item receives the length with six decimals. 2 + 4 makes it 6, and the main row 1 + 6 =
  // 7.
  EXPECT_EQ(subItemShown, (Strings{"2+4.000000"})) << "shown at once when the editor comes back";
  EXPECT_EQ(quantityShown, (Strings{"7"}));
  EXPECT_NE(shown.find(L"edit 387 \"4.000000\""), std::wstring::npos) << U8(shown);
  EXPECT_EQ(DetailColumn(L"transformula"), (Strings{"2+4.000000"}));
  EXPECT_EQ(DetailColumn(L"quantity"), (Strings{"6"}));
  EXPECT_EQ(Column(L"quantity"), (Strings{"7"}));
  EXPECT_TRUE(EditorShown());
  // The phrase belongs to the mode prompt of the main grid's pick.
  EXPECT_EQ(qzplat::HostConsole::Instance().Transcript().find(L"选择CAD对象"), std::wstring::npos)
      << "the sub-item pick asks for no mode";
}

TEST_F(EditorPickTest, SubItemPickCancelledLeavesEverythingUntouched) {
  Do(L"edit 204 1 transformula 1");
  Do(L"click 204 1 定额名称");
  Do(L"click 32772");
  Do(L"edit 241 1 transformula 2");
  // Puts lines into the drawing for the "all" of the last case.
  TwoLines();
  struct Case {
    const char* what;
    std::vector<std::wstring> typed;
    bool chooser;
  };
  // The first answer already goes to the selection, so there is one cancel case fewer for the
  // prompts than in the main grid.
  for (const Case& c : {Case{"cancelled", {L"^C"}, false}, Case{"nothing", {L""}, false},
                        Case{"chooser escaped", {L"all", L""}, true}}) {
    SCOPED_TRACE(c.what);
    Type(c.typed);
    if (c.chooser) ui.ExpectDialog(IDD_DIALOG_SELECTRESULT).Cancel();
    Do(L"button 241 1 transformula");
    // Both levels are checked on every pass, the sub-item with 2 and the row with 1 + 2 = 3,
    // because a pick that changed one would change the other.
    EXPECT_EQ(DetailColumn(L"transformula"), (Strings{"2"}));
    EXPECT_EQ(DetailColumn(L"quantity"), (Strings{"2"}));
    EXPECT_EQ(Column(L"transformula"), (Strings{"1+子项工程量"}));
    EXPECT_EQ(Column(L"quantity"), (Strings{"3"}));
    EXPECT_TRUE(EditorShown());
  }
}

}  // namespace
}  // namespace editor_dialog_test
