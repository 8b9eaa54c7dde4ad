// The component tools that a command hands over to at once.
#include "app/CommandBodies.h"
#include "common/DocResourceScope.h"
#include "modelcheck/ui/CloudCheck.h"
#include "tools/CpmdLogic.h"
#include "tools/Dialog_LiangBanZS.h"
#include "tools/Dialog_floor_GJCZ.h"
#include "tools/PrivateAttrLogic.h"
#include "tools/QuantityCheckDb.h"

void Body_QYGJJY() { BuildQuantityCheckDb(); }

void Body_GCL_LBZS() {
  CDocResourceScope scope;
  {
    // The dialog's block ends before PopNow, so its destructor still finds the module's resources
    // pushed.
    CDialog_LiangBanZS dialog;
    dialog.DoModal();
  }
  scope.PopNow();
}

void Body_QIUCKCOPY() {
  CCpmdLogic logic;
  logic.QuickCopy();
}

void Body_VIEW_REFERENCEGJ() {
  CDocResourceScope scope;
  {
    CDialog_floor_GJCZ dialog;
    dialog.DoModal();
  }
  scope.PopNow();
}

void Body_DOCMD_PRIVATEATTRTZ() {
  CPrivateAttrLogic logic;
  logic.AdjustPrivateAttr();
}

// Hands on the result of the run; the command callback drops it, since a command returns nothing.
int Body_TOOL_CLOUDCHECK() { return CCloudCheck::Instance()->Run(); }
