// Opening the editor: the floor tree, the project's mode, the floor
// change, the layout, keep-focus and the one editor that BJQTXM keeps.
#include "editor_dialog_fixture.h"
#include "otheritems/ui/DlgCopy2Floor.h"
#include "otheritems/ui/EditorLayout.h"

namespace editor_dialog_test {
namespace {

using EditorOpenTest = EditorDialogTest;

// Walks only the root items and their siblings, so a child item would not be listed. Each line
// joins the caption and the item data, the floor's id: floor 1 with id 2 ends in "1层=2". The
// selected item is handed out only when a pointer is given.
std::vector<std::string> TreeLines(CTreeCtrl& tree, HTREEITEM* selected = nullptr) {
  std::vector<std::string> lines;
  for (HTREEITEM item = tree.GetRootItem(); item; item = tree.GetNextSiblingItem(item)) {
    CString line;
    line.Format(L"%s=%d", tree.GetItemText(item), static_cast<int>(tree.GetItemData(item)));
    lines.push_back(U8(line));
  }
  if (selected) *selected = tree.GetSelectedItem();
  return lines;
}

TEST_F(EditorOpenTest, TheFloorTreeListsEveryFloorAndSelectsTheDrawingsFloor) {
  OpenSample();
  CDialog_EditOtherItem& editor = Open();
  ASSERT_TRUE(editor.IsWindowVisible());
  auto& tree = *static_cast<CTreeCtrl*>(editor.GetDlgItem(IDC_EDITOTHER_FLOORTREE));
  HTREEITEM selected = nullptr;
  // The captions are padded on the left to line up, so "-1" has one space fewer than "1" and "2".
  // The frame's caption below is compared without padding.
  EXPECT_EQ(TreeLines(tree, &selected), (Strings{"        -1层=1", "         1层=2", "         2层=3"}));
  ASSERT_NE(selected, nullptr);
  EXPECT_EQ(tree.GetItemData(selected), 2u);
  EXPECT_EQ(Text(IDC_EDITOTHER_GRIDFRAME), "1层");
  EXPECT_EQ(Column(L"dename"), (Strings{"平整场地", "人工挖土方", ""}));
  // The stored formulas give these numbers: A is 2*3 = 6, B is A*1.5 = 9 and C is B-A = 3.
  EXPECT_EQ(Column(L"quantity"), (Strings{"6", "9", "3"}));
}

TEST_F(EditorOpenTest, TheProjectsModeChoosesTheButtonTheHintAndTheColumns) {
  struct Case {
    const char* sample;
    const char* button;
    bool hint;
    bool billColumns;
  };
  for (const Case& c : {Case{"project", "套清单", true, true}, Case{"project_quota", "套定额", false, false}}) {
    SCOPED_TRACE(c.sample);
    OpenSample(c.sample);
    CDialog_EditOtherItem& editor = Open();
    EXPECT_EQ(Text(IDC_EDITOTHER_APPLYQDDE), c.button);
    EXPECT_EQ(Shown(IDC_EDITOTHER_BILLHINT), c.hint);
    // FindColumn gives a negative index for a column the grid lacks, so this holds when the bill
    // columns exist exactly for a bill project.
    EXPECT_EQ(editor.MainGrid().FindColumn(L"qdcode") >= 0, c.billColumns);
    EXPECT_GE(editor.MainGrid().FindColumn(L"decode"), 0);
    EXPECT_EQ(editor.DetailGrid().GetColumnCount(), 4);
    // A resize keeps the hint to bill projects.
    Do(L"size 1000 700");
    EXPECT_EQ(Shown(IDC_EDITOTHER_BILLHINT), c.hint);
    // Both passes run in one test, so the editor and then its project are closed here before the
    // next sample opens. The editor reference must not be used after this.
    DestroyOtherItemEditor();
    qzsuite::CloseProject();
  }
}

TEST_F(EditorOpenTest, ChoosingAFloorShowsItsRowsAndEmptiesTheSelection) {
  OpenSample();
  CDialog_EditOtherItem& editor = Open();
  // Rows in action lines count from 1, while the vectors from Column() and the grid's own calls
  // count from 0.
  Do(L"click 204 1 dename");
  Do(L"click 204 2 dename ctrl");
  EXPECT_EQ(editor.Model().Selection().Count(), 2);
  // The sum covers the quantities of both selected rows, 6 + 9.
  EXPECT_EQ(Text(IDC_EDITOTHER_SUM), "求和=15");

  Do(L"select 356 2层");
  EXPECT_TRUE(editor.Model().Selection().IsEmpty());
  EXPECT_EQ(Text(IDC_EDITOTHER_GRIDFRAME), "2层");
  EXPECT_EQ(Column(L"transformula"), (Strings{"(4+2)*0.5", "D*0.8"}));
  // Without a selection the text is empty, not a sum of zero.
  EXPECT_EQ(Text(IDC_EDITOTHER_SUM), "");

  Do(L"select 356 -1层");
  // This floor has no rows, so there is no current row whose sub-items could be shown or added to.
  EXPECT_EQ(editor.MainGrid().GetRowCount(), 0);
  EXPECT_FALSE(Enabled(IDC_EDITOTHER_DETAILGRID));
  EXPECT_FALSE(Enabled(ID_DETAIL_ADD));
}

TEST_F(EditorOpenTest, AClickOnTheFloorTreeClearsTheCaretsOverlay) {
  OpenSample();
  CDialog_EditOtherItem& editor = Open();
  auto& tree = *static_cast<CTreeCtrl*>(editor.GetDlgItem(IDC_EDITOTHER_FLOORTREE));
  HTREEITEM caret = tree.GetSelectedItem();
  // The overlay is set by hand so that its removal can be seen. The click then goes to another
  // floor, and the state is read from the old caret item.
  tree.SetItemState(caret, INDEXTOOVERLAYMASK(1), TVIS_OVERLAYMASK);
  Do(L"click 356 2层");
  EXPECT_EQ(tree.GetItemState(caret, TVIS_OVERLAYMASK), 0u);
  EXPECT_EQ(Text(IDC_EDITOTHER_GRIDFRAME), "2层");
}

TEST_F(EditorOpenTest, AResizePlacesTheControlsByTheClientSize) {
  OpenSample();
  CDialog_EditOtherItem& editor = Open();
  Do(L"size 1200 800");
  CRect client;
  editor.GetClientRect(&client);
  const int cx = client.Width();
  const int cy = client.Height();
  ASSERT_GT(cx, 1100);
  // The grids stretch with the window while the other sides keep fixed margins. For a client of
  // 1190 by 770 the main grid would span 125,50 to 1185,520, and the detail grid would start 5
  // below it at 525 and stay 180 high.
  EXPECT_EQ(PlaceOf(IDC_EDITOTHER_GRID), CRect(125, 50, cx - 5, cy - 250));
  EXPECT_EQ(PlaceOf(IDC_EDITOTHER_DETAILGRID), CRect(125, cy - 245, cx - 5, cy - 65));
  EXPECT_EQ(PlaceOf(IDC_EDITOTHER_FLOORTREE), CRect(15, 25, 115, cy - 35));
  EXPECT_EQ(PlaceOf(IDC_EDITOTHER_EXIT), CRect(cx - 80, cy - 30, cx, cy - 5));
  EXPECT_EQ(PlaceOf(ID_DETAIL_DELETE), CRect(375, cy - 65, 455, cy - 45));

  // Too small for the grids: they shrink to nothing and nothing breaks.
  Do(L"size 200 150");
  // With a client at most 150 high, the bottom edge cy - 250 lies above the top edge 50. The
  // height has to end at 0 and not go negative.
  EXPECT_EQ(PlaceOf(IDC_EDITOTHER_GRID).Height(), 0);
  EXPECT_EQ(PlaceOf(IDC_EDITOTHER_FLOORTREE).Width(), 100);
}

TEST_F(EditorOpenTest, TheLayoutTakesEveryControlOfTheTemplate) {
  OpenSample();
  CDialog_EditOtherItem& editor = Open();
  // Checks from the layout to the window: an id placed by EditorLayout but absent from the dialog
  // fails here. Only the ids are read, not the rectangles.
  for (const otheritems::ControlPlacement& p : otheritems::EditorLayout(900, 600))
    EXPECT_NE(editor.GetDlgItem(p.id), nullptr) << p.id;
}

TEST_F(EditorOpenTest, UnreadableSubItemsAreReportedOnceAndLockTheirGrid) {
  OpenSample();
  {
    CAccessProject_EditOtherItemTable access;
    auto rows = access.GetDataSet();
    ASSERT_NE(rows, nullptr);
    // The unclosed tag makes the sub-item data of the first row unparsable. It is stored before
    // Open() because the editor reads its rows on opening.
    rows->SetAsString(L"calitemnamelistdata", 1, L"<DataSet><broken");
    ASSERT_TRUE(access.SaveDataSet(*rows)) << U8(access.GetLastError());
  }
  Open();
  Do(L"click 204 1 dename");
  EXPECT_FALSE(Enabled(IDC_EDITOTHER_DETAILGRID));
  Do(L"click 204 2 dename");
  EXPECT_TRUE(Enabled(IDC_EDITOTHER_DETAILGRID));
  // Coming back to the broken row after a good one is what could write the note a second time.
  Do(L"click 204 1 dename");
  const std::wstring transcript = qzplat::HostConsole::Instance().Transcript();
  const std::wstring note = L"子项数据无法读取";
  const std::size_t first = transcript.find(note);
  ASSERT_NE(first, std::wstring::npos) << U8(transcript);
  EXPECT_EQ(transcript.find(note, first + 1), std::wstring::npos) << U8(transcript);
}

TEST_F(EditorOpenTest, TheEditorKeepsTheFocus) {
  OpenSample();
  // AutoCAD sends this message to a modeless dialog, and a result of 1 keeps the keyboard focus
  // there instead of returning it to the drawing.
  EXPECT_EQ(Open().SendMessage(WM_ACAD_KEEPFOCUS), 1);
}

TEST_F(EditorOpenTest, AnOpeningWithoutChangesReplacesThePreviousEditorSilently) {
  OpenSample();
  Open();
  Open();
  EXPECT_EQ(ui.ModelessWindows().size(), 1u);
  EXPECT_TRUE(ui.MessageBoxes().empty());
}

// A second opening over unsaved edits asks first: yes saves them, no drops
// them, cancel keeps the old editor with its edits.
struct SecondOpeningCase {
  int answer;
  int rowsShown;   // in the editor afterwards (the old one's unsaved 4 after a cancel)
  int rowsStored;  // of the floor in the project
};
class SecondOpening : public EditorOpenTest, public ::testing::WithParamInterface<SecondOpeningCase> {};

TEST_P(SecondOpening, AsksToSaveTheUnsavedEdits) {
  OpenSample();
  Open();
  // Adds a row, taking the floor from 3 rows to 4 without saving.
  Do(L"click 368");
  ui.ExpectMessageBox(GetParam().answer, L"是否保存修改过的数据");
  Open();
  ASSERT_EQ(ui.MessageBoxes().size(), 1u);
  EXPECT_EQ(ui.MessageBoxes()[0].flags, 3u);  // yes/no/cancel
  EXPECT_EQ(ui.ModelessWindows().size(), 1u);
  EXPECT_TRUE(Editor().IsWindowVisible());
  EXPECT_EQ(Editor().MainGrid().GetRowCount(), GetParam().rowsShown);
  // What the project holds: a fresh editor reads it.
  if (GetParam().answer == IDCANCEL) {
    // After a cancel the old editor still shows its 4 rows, so it must be replaced once more,
    // dropping the edits, before the 3 stored rows can be seen. After yes or no the editor on
    // screen is already the fresh one.
    ui.ExpectMessageBox(IDNO, L"是否保存修改过的数据");
    Open();
  }
  EXPECT_EQ(Editor().MainGrid().GetRowCount(), GetParam().rowsStored);
}

INSTANTIATE_TEST_SUITE_P(Answers, SecondOpening,
                         ::testing::Values(SecondOpeningCase{IDYES, 4, 4}, SecondOpeningCase{IDNO, 3, 3},
                                           SecondOpeningCase{IDCANCEL, 4, 3}));

TEST_F(EditorOpenTest, UnloadAndQuitAskToSaveTheUnsavedEdits) {
  OpenSample();
  Open();
  Do(L"click 368");
  // Quit: staying refuses it and keeps the editor.
  ui.ExpectMessageBox(IDCANCEL, L"是否保存修改过的数据");
  // With true the question offers cancel, and a cancel makes the call return false. With false
  // only yes and no are offered, so the editor goes either way.
  EXPECT_FALSE(CloseOtherItemEditor(true));
  ASSERT_TRUE(HasOtherItemEditor());
  // Unload: no staying; yes saves.
  ui.ExpectMessageBox(IDYES, L"是否保存修改过的数据");
  EXPECT_TRUE(CloseOtherItemEditor(false));
  EXPECT_FALSE(HasOtherItemEditor());
  ASSERT_EQ(ui.MessageBoxes().size(), 2u);
  EXPECT_EQ(ui.MessageBoxes()[1].flags, 4u);  // yes/no
  Open();
  // The fourth row can only come from the project, as the editor that added it is gone.
  EXPECT_EQ(Editor().MainGrid().GetRowCount(), 4);
}

// "全部选" disables itself while it has the focus: the focus moves on, and
// Enter then presses the default button (确定) with every floor chosen.
TEST_F(EditorOpenTest, TheFloorChooserClosesWithEnterAfterCheckAll) {
  CDlgCopy2Floor chooser;
  chooser.m_floorNames.Add(L"二层");
  chooser.m_floorNames.Add(L"三层");
  // The script is queued first because DoModal returns only once the dialog has closed.
  ui.ExpectDialog(222).Click(354).Ok();
  EXPECT_EQ(chooser.DoModal(), IDOK);
  EXPECT_EQ(chooser.m_floorNames.GetSize(), 2);
}

TEST_F(EditorOpenTest, RowsThatCannotBeReadAreReportedAndNoEditorStays) {
  OpenSample();
  qzsuite::CloseProject();
  ui.ExpectMessageBox(IDOK, L"其他项目数据无法读取");
  // Called directly because Open() expects an editor and dereferences it, and here none is left.
  ShowNewOtherItemEditor();
  EXPECT_FALSE(HasOtherItemEditor());
  EXPECT_TRUE(ui.ModelessWindows().empty());
}

}  // namespace
}  // namespace editor_dialog_test
