// The row operations through the editor's buttons and the main grid's
// menu: its greying, move, delete with its question, copy, cut and paste,
// copy to floors through the chooser, save, print and leaving.
#include "editor_dialog_fixture.h"

namespace editor_dialog_test {
namespace {

class EditorRowsTest : public EditorDialogTest {
 protected:
  void SetUp() override {
    EditorDialogTest::SetUp();
    OpenSample();
    Open();
  }
  // The menu the right click on the main grid shows, picking nothing.
  std::wstring MainMenu() {
    const std::size_t before = ui.menus.size();
    ui.dismiss = 1;
    Do(L"rclick 204 1 dename");
    return ui.menus.size() > before ? ui.menus.back() : std::wstring();
  }
  static bool Greyed(const std::wstring& menu, const wchar_t* item) {
    return menu.find(std::wstring(item) + L" [greyed]") != std::wstring::npos;
  }
};

TEST_F(EditorRowsTest, TheMenuGreysCutForSeveralRowsAndPasteWithoutACutRow) {
  Do(L"click 204 1 dename");
  std::wstring menu = MainMenu();
  EXPECT_FALSE(Greyed(menu, L"\"剪切\"")) << U8(menu);
  EXPECT_TRUE(Greyed(menu, L"\"粘贴\"")) << U8(menu);

  Do(L"click 204 2 dename ctrl");
  EXPECT_TRUE(Greyed(MainMenu(), L"\"剪切\""));

  Do(L"click 204 1 dename");
  ui.ExpectMenu(ID_EDITOTHER_CUT);
  Do(L"rclick 204 1 dename");
  menu = MainMenu();
  EXPECT_FALSE(Greyed(menu, L"\"剪切\""));
  EXPECT_FALSE(Greyed(menu, L"\"粘贴\""));

  Do(L"click 204 3 dename");
  ui.ExpectMenu(ID_EDITOTHER_PASTE);
  Do(L"rclick 204 3 dename");
  EXPECT_EQ(Column(L"variable"), (Strings{"", "B", "A"}));  // the cut row's place is left empty
  EXPECT_TRUE(Greyed(MainMenu(), L"\"粘贴\""));
}

TEST_F(EditorRowsTest, MenuCommandsReachTheEditor) {
  Do(L"click 204 2 dename");
  ui.ExpectMenu(ID_EDITOTHER_ADD);
  Do(L"rclick 204 2 dename");
  EXPECT_EQ(Column(L"unit"), (Strings{"m2", "m3", "m3", "m2"}));

  Do(L"click 204 2 dename");
  ui.ExpectMenu(ID_EDITOTHER_COPY);
  Do(L"rclick 204 2 dename");
  EXPECT_EQ(Column(L"transformula"), (Strings{"2*3", "A*1.5", "B-A", "", "A*1.5"}));
  EXPECT_TRUE(Editor().Model().Selection().IsEmpty());

  Do(L"click 204 5 dename");
  ui.ExpectMenu(ID_EDITOTHER_DELETE);
  ui.ExpectMessageBox(IDYES, L"确定删除!");
  Do(L"rclick 204 5 dename");
  EXPECT_EQ(Editor().MainGrid().GetRowCount(), 4);
}

TEST_F(EditorRowsTest, MovingARowExchangesItWithItsNeighbour) {
  Do(L"click 204 2 dename");
  Do(L"click 286");
  EXPECT_EQ(Column(L"variable"), (Strings{"B", "A", "C"}));
  EXPECT_EQ(Editor().MainGrid().GetCurrentRow(), 0);
  EXPECT_TRUE(Editor().Model().Selection().IsSelected(0));
  Do(L"click 286");  // already at the top
  EXPECT_EQ(Column(L"variable"), (Strings{"B", "A", "C"}));
  Do(L"click 287");
  Do(L"click 287");
  EXPECT_EQ(Column(L"variable"), (Strings{"A", "C", "B"}));
  EXPECT_EQ(Editor().MainGrid().GetCurrentRow(), 2);
}

TEST_F(EditorRowsTest, DeletingAsksFirstAndNoKeepsTheRows) {
  Do(L"click 204 1 dename");
  Do(L"click 204 3 dename ctrl");
  ui.ExpectMessageBox(IDNO, L"确定删除!");
  Do(L"click 369");
  EXPECT_EQ(Column(L"variable"), (Strings{"A", "B", "C"}));
  EXPECT_EQ(ui.MessageBoxes().back().flags, 36u);

  Do(L"click 204 1 dename");
  Do(L"click 204 3 dename ctrl");
  ui.ExpectMessageBox(IDYES, L"确定删除!");
  // B read A: the user is told which row lost its value.
  ui.ExpectMessageBox(IDOK, L"工程量已清空(公式保留): 第1行");
  Do(L"click 369");
  EXPECT_EQ(Column(L"variable"), (Strings{"B"}));
  // Its A is gone: the stored quantity is empty and the grid marks the row.
  EXPECT_EQ(Column(L"quantity"), (Strings{"(无法计算)"}));
  EXPECT_EQ(U8(Editor().Model().Rows().DataSet()->GetAsString(L"quantity", 1)), "");
  EXPECT_EQ(Column(L"transformula"), (Strings{"A*1.5"}));
}

TEST_F(EditorRowsTest, CopyInsertAndTheKeyboardsCursor) {
  Do(L"click 204 1 dename");
  Do(L"click 374");  // the clicked row is the selection: its copy goes last
  EXPECT_EQ(Column(L"transformula"), (Strings{"2*3", "A*1.5", "B-A", "2*3"}));
  EXPECT_EQ(Column(L"variable"), (Strings{"A", "B", "C", ""}));
  // The new row goes below the cursor row, where the keys put it.
  Do(L"click 204 2 dename");
  Do(L"focus 204");
  Do(L"key down");
  Do(L"click 259");
  EXPECT_EQ(Column(L"transformula"), (Strings{"2*3", "A*1.5", "B-A", "", "2*3"}));
  EXPECT_EQ(Column(L"mainmode"), (Strings{"0", "0", "1", "0", "0"}));
  EXPECT_EQ(Column(L"calitemname"), (Strings{"1", "1", "1", "", "1"}));
}

TEST_F(EditorRowsTest, CopyToFloorsOffersTheOtherFloorsAndCopiesToTheCheckedOnes) {
  Do(L"click 204 1 dename");
  Do(L"click 204 2 dename ctrl");
  ui.ExpectMenu(ID_EDITOTHER_COPYTOFLOOR);
  ui.ExpectDialog(IDD_COPY2FLOOR)
      .Call([](CDialog& d) {
        const std::wstring shown = qzplat::RenderWindow(d);
        EXPECT_NE(shown.find(L"[ ] \"-1\"\n"), std::wstring::npos) << U8(shown);
        EXPECT_NE(shown.find(L"[ ] \"2\"\n"), std::wstring::npos) << U8(shown);
        EXPECT_EQ(shown.find(L"\"1\""), std::wstring::npos) << U8(shown);  // not the selected floor
        EXPECT_TRUE(d.GetDlgItem(IDC_COPY2FLOOR_ALL)->IsWindowEnabled());
        EXPECT_FALSE(d.GetDlgItem(IDC_COPY2FLOOR_NONE)->IsWindowEnabled());
      })
      .Click(IDC_COPY2FLOOR_ALL)
      .Call([](CDialog& d) {
        const std::wstring shown = qzplat::RenderWindow(d);
        EXPECT_NE(shown.find(L"[x] \"-1\""), std::wstring::npos) << U8(shown);
        EXPECT_NE(shown.find(L"[x] \"2\""), std::wstring::npos) << U8(shown);
        EXPECT_FALSE(d.GetDlgItem(IDC_COPY2FLOOR_ALL)->IsWindowEnabled());
        EXPECT_TRUE(d.GetDlgItem(IDC_COPY2FLOOR_NONE)->IsWindowEnabled());
      })
      .Click(IDC_COPY2FLOOR_NONE)
      .Do(L"check 356 2")
      .Call([](CDialog& d) {
        // A check by hand leaves the buttons as they were.
        EXPECT_TRUE(d.GetDlgItem(IDC_COPY2FLOOR_ALL)->IsWindowEnabled());
        EXPECT_FALSE(d.GetDlgItem(IDC_COPY2FLOOR_NONE)->IsWindowEnabled());
      })
      .Ok();
  Do(L"rclick 204 2 dename");
  EXPECT_EQ(Column(L"variable"), (Strings{"A", "B", "C"}));  // the selected floor is still shown

  Do(L"select 356 2层");
  EXPECT_EQ(Column(L"variable"), (Strings{"D", "E", "A", "B"}));
  Do(L"select 356 -1层");
  EXPECT_EQ(Editor().MainGrid().GetRowCount(), 0);
}

TEST_F(EditorRowsTest, ACancelledChooserCopiesNothing) {
  Do(L"click 204 1 dename");
  ui.ExpectMenu(ID_EDITOTHER_COPYTOFLOOR);
  ui.ExpectDialog(IDD_COPY2FLOOR).Click(IDC_COPY2FLOOR_ALL).Cancel();
  Do(L"rclick 204 1 dename");
  EXPECT_EQ(Editor().MainGrid().GetRowCount(), 3);
  Do(L"select 356 2层");
  EXPECT_EQ(Editor().MainGrid().GetRowCount(), 2);
}

TEST_F(EditorRowsTest, SavedRowsAreThereWhenTheEditorOpensAgain) {
  Do(L"click 368");
  Do(L"edit 204 4 dename 新增");
  Do(L"click 371");
  EXPECT_FALSE(Editor().Model().IsModified());
  EXPECT_EQ(StoredNames(L"2"), (Strings{"平整场地", "人工挖土方", "", "新增"}));
  Do(L"click 372");  // saved: nothing to ask
  EXPECT_FALSE(Editor().IsWindowVisible());
  Open();
  EXPECT_EQ(Column(L"dename"), (Strings{"平整场地", "人工挖土方", "", "新增"}));
}

TEST_F(EditorRowsTest, LeavingAsksToSaveTheChangedRows) {
  struct Case {
    const wchar_t* how;
    int answer;
    Strings stored;
  };
  const Case cases[] = {
      {L"click 372", IDNO, {"平整场地", "人工挖土方", ""}},
      {L"close", IDNO, {"平整场地", "人工挖土方", ""}},
      {L"cancel", IDYES, {"平整场地", "人工挖土方", "", ""}},
      {L"close", IDYES, {"平整场地", "人工挖土方", "", "", ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(U8(std::wstring(c.how)));
    Open();
    Do(L"click 368");
    ui.ExpectMessageBox(c.answer, L"是否保存修改过的数据");
    Do(c.how);
    // Closed for good: no window is left for any driver to show or list.
    EXPECT_EQ(Editor().m_hWnd, nullptr);
    EXPECT_TRUE(ui.ModelessWindows().empty());
    EXPECT_EQ(Editor().MainGrid().GetDataSet(1), nullptr);
    EXPECT_EQ(StoredNames(L"2"), c.stored);
    EXPECT_EQ(ui.MessageBoxes().back().flags, 4u);
  }
}

TEST_F(EditorRowsTest, EnterDoesNotCloseTheEditor) {
  Do(L"focus 204");
  Do(L"ok");
  EXPECT_TRUE(Editor().IsWindowVisible());
}

TEST_F(EditorRowsTest, AFailedSaveSaysWhyAndTheEditorStaysWithItsRows) {
  Do(L"click 368");
  qzsuite::CloseProject();
  ui.ExpectMessageBox(IDOK);
  Do(L"click 371");
  ui.ExpectMessageBox(IDYES, L"是否保存修改过的数据");
  ui.ExpectMessageBox(IDOK);
  Do(L"click 372");
  EXPECT_TRUE(Editor().IsWindowVisible());
  EXPECT_EQ(Editor().MainGrid().GetRowCount(), 4);
  ReopenProject();
  ui.ExpectMessageBox(IDYES, L"是否保存修改过的数据");
  Do(L"click 372");
  EXPECT_EQ(StoredNames(L"2").size(), 4u);
}

TEST_F(EditorRowsTest, ExtractAllNeedsTheFloorsDrawingOpen) {
  Do(L"select 356 2层");
  ui.ExpectMessageBox(IDOK, L"请先打开 3 层图纸或输入计算公式");
  Do(L"click 370");
  EXPECT_EQ(Editor().MainGrid().GetRowCount(), 2);

  Do(L"select 356 1层");
  // The earthwork items of a bill project ask for the result mode; the
  // basement has no building area yet, so the backfill items stop there;
  // the floor has no outer walls for an outline; site levelling asks for
  // its extension.
  ui.ExpectDialog(214).Ok();  // 6
  ui.ExpectDialog(214).Ok();  // 7
  ui.ExpectMessageBox(IDOK, L"-1层没有生成建筑面积!");
  ui.ExpectDialog(214).Ok();  // 8
  ui.ExpectMessageBox(IDOK, L"-1层没有生成建筑面积!");
  ui.ExpectDialog(214).Ok();  // 10
  ui.ExpectMessageBox(IDOK, L"-1层没有生成建筑面积!");
  ui.ExpectDialog(214).Ok();  // 11
  ui.ExpectMessageBox(IDOK, L"-1层没有生成建筑面积!");
  ui.ExpectMessageBox(IDOK, L"形成外墙外边线出错!");  // 12: no outer walls
  ui.ExpectDialog(213).SetText(219, L"2").Ok();  // 29
  Do(L"click 370");
  const Strings items = Column(L"calitemname");
  ASSERT_EQ(items.size(), 3u + 34u);
  EXPECT_EQ(items[3], "2");
  EXPECT_EQ(items.back(), "35");
}

TEST_F(EditorRowsTest, PrintSavesAndAsksForTheReport) {
  Do(L"click 368");
  Do(L"click 367");
  EXPECT_EQ(StoredNames(L"2").size(), 4u);
  EXPECT_TRUE(Editor().Model().IsModified());  // printing is no save for the question on leaving
  qzplat::CommandLine::Instance().RunQueued();
  const std::string transcript = U8(qzplat::HostConsole::Instance().Transcript());
  EXPECT_NE(transcript.find("GridReport"), std::string::npos) << transcript;
}

}  // namespace
}  // namespace editor_dialog_test
