// BJQTXM: the other-items editor, routed by the edition the suite runs as.
#include "app/CommandBodies.h"
#include "common/DocResourceScope.h"
#include "app/OtherItemEditorSlot.h"
#include "suite/qzcomps/CQZUI_Context.h"
#include "suite/qzdrawer/CUIControl_Function.h"
#include "suite/qzquantui/uifunction/SL_UIFunction.h"

void Body_BJQTXM() {
  if (!SL_UIFunction::CheckCommandCanRun()) return;
  CUIControl_Function::CloseEditReport(1);
  const int runMode = CQZUI_Context::Instance()->GetSoftRunMode();
  if (runMode == 1) {
    // The rebar edition has its own editor of these items.
    SL_UIFunction::sendCmdLine(L"CUSTOMSTEEL", 1);
    return;
  }
  if (runMode != 0) return;
  CDocResourceScope scope;
  ShowNewOtherItemEditor();
  scope.PopNow();
}
