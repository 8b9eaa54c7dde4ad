// The editor's 套清单/套定额: one library picker, kept while the editor
// lives, whose choices fill the editor's current row.
#include "editor_dialog_fixture.h"
#include "library/Dialog_QDDE_TAB.h"

namespace editor_dialog_test {
namespace {

using EditorPickerTest = EditorDialogTest;

// The editor is a modeless window too, so the picker is told apart by its template id. Gives null
// while no picker is listed.
CDialog* ShownPicker(MenuKeepingDriver& ui) {
  for (CWnd* w : ui.ModelessWindows()) {
    auto* dialog = dynamic_cast<CDialog*>(w);
    if (dialog && dialog->GetTemplateId() == IDD_QDDE_TAB) return dialog;
  }
  return nullptr;
}

// Does for a given window what the fixture's Do() does for the editor, which is the only window
// Do() reaches.
void Act(CWnd& window, const std::wstring& line) {
  const std::wstring error = qzplat::PerformUiLine(window, line);
  EXPECT_TRUE(error.empty()) << U8(line) << ": " << U8(error) << "\n" << U8(qzplat::RenderWindow(window));
}

TEST_F(EditorPickerTest, TheAssignButtonOpensAPickerWhoseChoicesFillTheCurrentRow) {
  OpenSample();
  Open();
  Do(L"click 204 1 dename");
  Do(L"click 373");
  CDialog* picker = ShownPicker(ui);
  ASSERT_NE(picker, nullptr);
  CRect place;
  picker->GetWindowRect(&place);
  EXPECT_EQ(place.TopLeft(), CPoint(700, 200));
  EXPECT_NE(picker->GetExStyle() & WS_EX_TOPMOST, 0u);

  Act(*picker, L"expand 264 房屋建筑与装饰工程");
  Act(*picker, L"expand 264 房屋建筑与装饰工程/土石方工程");
  Act(*picker, L"expand 264 房屋建筑与装饰工程/土石方工程/土方工程");
  // The quotes keep the path together, since the item's caption contains spaces.
  const std::wstring item = L"\"房屋建筑与装饰工程/土石方工程/土方工程/010101003  挖沟槽土方\"";
  // The double click takes the bill item into the row. The single click leaves it selected, so
  // that the list holds its quotas, where #1 is the second entry because these positions count
  // from 0.
  Act(*picker, L"dblclick 264 " + item);
  Act(*picker, L"click 264 " + item);
  Act(*picker, L"dblclick 265 #1");  // 1-6, second of 1-5~1-7
  EXPECT_EQ(Column(L"qdcode")[0], "010101003");
  EXPECT_EQ(Column(L"qdname")[0], "挖沟槽土方");
  EXPECT_EQ(Column(L"decode")[0], "1-6");
  EXPECT_EQ(Column(L"dename")[0], "人工挖沟槽 三类土 深2m以内");
  EXPECT_EQ(Column(L"decode")[1], "1-18");  // another row stays

  // Closed, the picker is only hidden; the next press shows the same window.
  Act(*picker, L"close");
  EXPECT_FALSE(picker->IsWindowVisible());
  Do(L"click 373");
  EXPECT_EQ(ShownPicker(ui), picker);
  EXPECT_TRUE(picker->IsWindowVisible());
  // The editor and one picker: a second press that made another picker would give 3.
  EXPECT_EQ(ui.ModelessWindows().size(), 2u);

  // Leaving the editor hides it too.
  ui.ExpectMessageBox(IDNO, L"是否保存修改过的数据");
  // The picked codes count as unsaved edits, hence the question on leaving.
  Do(L"click 372");
  EXPECT_FALSE(picker->IsWindowVisible());
}

TEST_F(EditorPickerTest, AQuotaProjectsPickerOffersOnlyTheQuotaPage) {
  OpenSample("project_quota");
  Open();
  Do(L"click 204 2 dename");
  Do(L"click 373");
  CDialog* picker = ShownPicker(ui);
  ASSERT_NE(picker, nullptr);
  // The quota page has position 0, so no bill page comes before it.
  EXPECT_NE(qzplat::RenderWindow(*picker).find(L"#0 \"定额\""), std::wstring::npos);
  Act(*picker, L"expand 270 砌筑工程");
  Act(*picker, L"click 270 砌筑工程/砖基础、砖墙");
  Act(*picker, L"dblclick 265 #0");
  // Index 1 is the row clicked as 2 above.
  EXPECT_EQ(Column(L"decode")[1], "4-1");
  EXPECT_EQ(Column(L"dename")[1], "砖基础");
}

TEST_F(EditorPickerTest, ThePickerGoesWithItsEditor) {
  OpenSample();
  Open();
  Do(L"click 373");
  ASSERT_NE(ShownPicker(ui), nullptr);
  // Nothing was edited and no question is scripted. TearDown calls this again, so it has to accept
  // that the editor is already gone.
  DestroyOtherItemEditor();
  EXPECT_TRUE(ui.ModelessWindows().empty());
}

}  // namespace
}  // namespace editor_dialog_test
