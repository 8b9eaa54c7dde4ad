// The other-items editor opened as BJQTXM opens it, on a fresh copy of a
// bundled sample project, with a scripted UI driver that also keeps the
// pop-up menus it was shown. Windows are worked with action lines.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/OtherItemEditorSlot.h"
#include "otheritems/OperateVariable.h"
#include "otheritems/ui/Dialog_EditOtherItem.h"
#include "platform/acad/ed/command_line.h"
#include "platform/acad/host_console.h"
#include "platform/res/module_resources.h"
#include "platform/text/encoding.h"
#include "platform/ui/scripted_ui_driver.h"
#include "platform/ui/ui_lines.h"
#include "platform/ui/ui_render.h"
#include "resources/resource.h"
#include "suite/qzgrid/CVirtualGridCtrl.h"
#include "suite/qzprojdata/gridface/CGridFaceManager.h"
#include "suite/qzprojdb/CAccessProject_EditOtherItemTable.h"
#include "suite/qzprojdb/CSLComponentManager.h"
#include "suite/qzprojdb/ProjectSession.h"
#include "tests/unit/support/test_project.h"

namespace editor_dialog_test {

using qztest::support::Wide;
inline std::string U8(const std::wstring& s) { return qzplat::WideToUtf8(s); }
inline std::string U8(const CString& s) { return s.ToUtf8(); }

// The scripted driver, keeping each pop-up menu as it was shown; the next
// `dismiss` menus are closed without a pick. onShown, when set, sees each
// modeless window as it is shown.
class MenuKeepingDriver : public qzplat::ScriptedUiDriver {
 public:
  void WindowShown(CWnd& window) override {
    ScriptedUiDriver::WindowShown(window);
    if (onShown) onShown(window);
  }
  std::function<void(CWnd&)> onShown;
  UINT ChooseMenuItem(HMENU menu, CWnd* owner) override {
    menus.push_back(qzplat::RenderMenu(menu));
    if (dismiss > 0) {
      --dismiss;
      return 0;
    }
    return ScriptedUiDriver::ChooseMenuItem(menu, owner);
  }
  std::vector<std::wstring> menus;
  int dismiss = 0;
};

class EditorDialogTest : public ::testing::Test {
 protected:
  // Sample "project" is a bill project, "project_quota" a quota project;
  // both have the floors -1 (1), 1 (2, the current one) and 2 (3).
  void OpenSample(const char* sample = "project") {
    dir_ = qztest::support::TestFolder("editor_dialog_");
    ASSERT_TRUE(qztest::support::CopySample(dir_, sample));
    ReopenProject();
  }

  void ReopenProject() { ASSERT_TRUE(qztest::support::OpenSampleCopy(dir_)); }

  void SetUp() override {
    qzplat::res::SetResourceScript(nullptr, qzplat::Utf8ToWide(std::string(QZ_SOURCE_DIR) + "/resources/qzeditother.rc"));
    CGridFaceManager::Instance()->SetFaceFolders({qzplat::Utf8ToWide(std::string(QZ_SOURCE_DIR) + "/resources/gridfaces")});
    CVirtualGridCtrl::RegisterWindowClass(nullptr);
    qzplat::HostConsole::Instance().Reset();
    qzplat::CommandLine::Instance().ClearQueue();
    COperateVariable::Release();
  }

  void TearDown() override {
    DestroyOtherItemEditor();
    qzsuite::CloseProject();
    COperateVariable::Release();
    EXPECT_TRUE(ui.Verify()) << U8(ui.Report());
    std::error_code ec;
    if (!dir_.empty()) std::filesystem::remove_all(dir_, ec);
  }

  // BJQTXM's work: a new editor, shown.
  CDialog_EditOtherItem& Open() {
    ShowNewOtherItemEditor();
    CDialog_EditOtherItem* editor = OtherItemEditor();
    EXPECT_NE(editor, nullptr);
    return *editor;
  }
  CDialog_EditOtherItem& Editor() { return *OtherItemEditor(); }

  // An action line on the editor; a refusal fails the test.
  void Do(const std::wstring& line) {
    const std::wstring error = qzplat::PerformUiLine(Editor(), line);
    EXPECT_TRUE(error.empty()) << U8(line) << ": " << U8(error) << "\n" << U8(qzplat::RenderWindow(Editor()));
  }
  std::wstring Refusal(const std::wstring& line) { return qzplat::PerformUiLine(Editor(), line); }

  // The main grid's cells of a column, top to bottom, by field name.
  std::vector<std::string> Column(const wchar_t* field) {
    CGridCtrlForEditOtherItem& grid = Editor().MainGrid();
    std::vector<std::string> cells;
    const int column = grid.FindColumn(field);
    for (int r = 0; r < grid.GetRowCount(); ++r) cells.push_back(U8(grid.GetItemText(r, column)));
    return cells;
  }
  std::vector<std::string> DetailColumn(const wchar_t* field) {
    CGridCtrlEditOtherItemDetail& grid = Editor().DetailGrid();
    std::vector<std::string> cells;
    const int column = grid.FindColumn(field);
    for (int r = 0; r < grid.GetRowCount(); ++r) cells.push_back(U8(grid.GetItemText(r, column)));
    return cells;
  }
  std::string Text(int id) {
    CString text;
    Editor().GetDlgItemText(id, text);
    return U8(text);
  }
  bool Shown(int id) { return (Editor().GetDlgItem(id)->GetStyle() & WS_VISIBLE) != 0; }
  bool Enabled(int id) { return Editor().GetDlgItem(id)->IsWindowEnabled() != FALSE; }
  // A control's place in the editor's client area.
  CRect PlaceOf(int id) {
    CRect r;
    Editor().GetDlgItem(id)->GetWindowRect(&r);
    Editor().ScreenToClient(&r);
    return r;
  }

  // The floor rows as stored, by dename in id order.
  std::vector<std::string> StoredNames(const wchar_t* floorId) {
    std::vector<std::string> names;
    auto set = CAccessProject_EditOtherItemTable().GetDataSet();
    if (!set) return names;
    for (int r = 1; r <= set->GetRowCount(); ++r)
      if (set->GetAsString(L"floorid", r) == floorId) names.push_back(U8(set->GetAsString(L"dename", r)));
    return names;
  }

  MenuKeepingDriver ui;
  std::filesystem::path dir_;
};

using Strings = std::vector<std::string>;

}  // namespace editor_dialog_test
