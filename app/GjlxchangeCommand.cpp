// QzGjLxChange: the component-type change.
#include "app/CommandBodies.h"
#include "common/DocResourceScope.h"
#include "suite/qzquantui/uifunction/SL_UIFunction.h"
#include "tools/Dialog_GjLxChange.h"

void Body_QzGjLxChange() {
  CDocResourceScope scope;
  {
    // The inner block destroys the dialog before the pop, while the module's resources are still
    // the ones in force.
    CDialog_GjLxChange dialog;
    SL_UIFunction::sendCmdLine(L"EMPTYCOM", 1);
    if (dialog.DoModal() != 0) SL_UIFunction::sendCmdLine(L"RefreshComType2", 1);
  }
  scope.PopNow();
}
