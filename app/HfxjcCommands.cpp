// HFXJC and HFXJC_F: the legality check.
#include "app/CommandBodies.h"
#include "common/DocResourceScope.h"
#include "legality/Dialog_GJ_HFJC_Choose.h"
#include "legality/Dialog_HFJC_Choose.h"
#include "suite/qzcomps/CQZUI_Context.h"
#include "suite/qzquantui/osnap/CHideQZOsnap.h"
#include "suite/qzquantui/uifunction/SL_UIFunction.h"

void Body_HFXJC() {
  // A plan view of the current system first, then the check itself.
  SL_UIFunction::sendCmdLine(L"plan c", 1);
  SL_UIFunction::sendCmdLine(L"HFXJC_F", 1);
}

void Body_HFXJC_F() {
  CHideQZOsnap hideOsnap;  // lives until the body ends, after the pop
  CDocResourceScope scope;
  if (CQZUI_Context::Instance()->GetSoftRunMode() == 0) {
    CDialog_HFJC_Choose dialog;
    dialog.DoModal();
  } else {
    CDialog_GJ_HFJC_Choose dialog;
    dialog.DoModal();
  }
  scope.PopNow();
}
