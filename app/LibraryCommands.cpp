// QZDEWEIHU and QZQDWEIHU: the quota and bill library editors.
#include "app/CommandBodies.h"
#include "common/DocResourceScope.h"
#include "library/Dialog_DEWH.h"
#include "library/Dialog_QDWH.h"
#include "suite/qzprojdb/CAccessProject_ProjectInfoTable.h"
#include "suite/qzuikit/messagebox/Globel_Function_MessageBox.h"

void Body_QZDEWEIHU() {
  CDocResourceScope scope;
  {
    CDialog_DEWH dialog;
    dialog.DoModal();
  }
  scope.PopNow();
}

void Body_QZQDWEIHU() {
  int mode = 0;
  CAccessProject_ProjectInfoTable info;
  info.GetProjectQDMode(mode);
  if (mode == 0) {
    // A quota project has no bill library to maintain.
    Globel_Function::QZMessageBox(L"定额模式不能使用清单库维护", L"", 0);
    return;
  }
  CDocResourceScope scope;
  {
    CDialog_QDWH dialog;
    dialog.DoModal();
  }
  scope.PopNow();
}
