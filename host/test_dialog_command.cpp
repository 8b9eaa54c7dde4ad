/*
 * Registers a command that runs one dialog and prints what was entered. The lambda makes a fresh
 * SelfTestDialog per run; OnInitDialog fills the tree from the floor data set, OnOK copies the
 * controls into public members, and the lambda reads those members once DoModal has returned IDOK.
 */
#include "host/test_dialog_command.h"

#include <filesystem>
#include <memory>

#include "platform/acad/ed/command_line.h"
#include "platform/acad/host_console.h"
#include "platform/mfc/afxwin.h"
#include "host/resources/host_resource.h"
#include "platform/res/module_resources.h"
#include "suite/qzprojdb/CProjectFloorOpr.h"

namespace qzhost {
namespace {

class SelfTestDialog : public CDialog {
 public:
  SelfTestDialog() : CDialog(IDD_UI_SELFTEST, nullptr) {}

  BOOL OnInitDialog() override {
    CDialog::OnInitDialog();
    auto* tree = static_cast<CTreeCtrl*>(GetDlgItem(IDC_SELFTEST_TREE));
    if (tree) {
      const auto floors = CProjectFloorOpr::GetSortDataSet();
      // Rows count from 1 up to and including GetRowCount; with a null data set the tree stays
      // empty.
      for (int r = 1; floors && r <= floors->GetRowCount(); ++r) tree->InsertItem(floors->GetAsString(L"lcmc", r));
    }
    return TRUE;
  }

  void OnOK() override {
    // Read the controls before CDialog::OnOK ends the dialog: its window is gone when DoModal
    // returns, and only the members remain.
    GetDlgItemText(IDC_SELFTEST_EDIT, name);
    checked = IsDlgButtonChecked(IDC_SELFTEST_CHECK) != 0;
    if (auto* tree = static_cast<CTreeCtrl*>(GetDlgItem(IDC_SELFTEST_TREE))) {
      // With no item selected, floor stays empty.
      if (HTREEITEM item = tree->GetSelectedItem()) floor = tree->GetItemText(item);
    }
    CDialog::OnOK();
  }

  CString name;
  CString floor;
  bool checked = false;
};

}  // namespace

void AddTestDialogCommand(const std::wstring& programDir) {
  // The program's own resources are those of the null instance, searched
  // after every module's, as an executable's are.
  const std::filesystem::path script = std::filesystem::path(programDir) / "resources" / "qzhost.rc";
  qzplat::res::SetResourceScript(nullptr, script.wstring());
  qzplat::CommandLine::Instance().AddBuiltIn(L"HOSTTESTDIALOG", [](const std::vector<std::wstring>&) {
    SelfTestDialog dialog;
    auto& console = qzplat::HostConsole::Instance();
    if (dialog.DoModal() != IDOK) {
      console.Print(L"\n自检对话框已取消。");
      return;
    }
    CString line;
    line.Format(L"\n名称=%s 全选=%d 楼层=%s", dialog.name, dialog.checked ? 1 : 0, dialog.floor);
    console.Print(line.str());
  });
}

}  // namespace qzhost
