/*
 * Opens the new-bill dialog inside the command guard and prints its outcome. The guard takes a
 * function without arguments or result, so ShowAddQdDialog leaves the input in file-level
 * variables, OpenAddQd reads it there and leaves the dialog's result the same way.
 */
#include "app/AddQdEntry.h"

#include "app/CommandGuard.h"
#include "common/DocResourceScope.h"
#include "library/Dialog_ADD_QD.h"
#include "platform/acad/ed/acut_printf.h"

namespace qzapp {
namespace {

CString g_code;
CStringArray g_codes;
int g_result = -1;

void OpenAddQd() {
  CDocResourceScope scope;
  CDialog_ADD_QD dialog;
  dialog.SetInput(g_code, g_codes);
  g_result = static_cast<int>(dialog.DoModal());
  scope.PopNow();
  if (g_result == IDOK) {
    acutPrintf(L"\n新清单: %d\n复制行: %d\n复制计算项目: %s\n清单编号: %s\n节点编号: %s", dialog.m_nNewQd,
               dialog.m_nCopyRow, dialog.m_strCopyText.GetString(), dialog.m_strQdCode.GetString(),
               dialog.GetNodeCode().GetString());
  } else if (g_result == IDCANCEL) {
    acutPrintf(L"\n添加新清单已取消。");
  } else {
    acutPrintf(L"\n添加新清单对话框无法打开: %s", qzplat::LastDialogError().c_str());
  }
}

}  // namespace

int ShowAddQdDialog(const wchar_t* code, const wchar_t* codes) {
  g_code = code ? code : L"";
  g_codes.RemoveAll();
  const CString list = codes ? codes : L"";
  int at = 0;
  // Tokenize skips empty pieces, so "01,,02" adds two codes; the empty string it returns at the
  // end stops the loop.
  for (CString one = list.Tokenize(L",", at); !one.IsEmpty(); one = list.Tokenize(L",", at)) g_codes.Add(one);
  // Reset so that a body cut short by a handled fault yields -1 and not the previous call's
  // result.
  g_result = -1;
  RunGuardedCommand(&OpenAddQd);
  return g_result;
}

}  // namespace qzapp
