// The component tools that a command hands over to at once.
#include "app/CommandBodies.h"
#include "common/DocResourceScope.h"
#include "modelcheck/ui/CloudCheck.h"
#include "tools/CpmdLogic.h"
#include "tools/dialog_floor_gjcz.h"
#include "tools/dialog_liangbanzs.h"
#include "tools/private_attr_logic.h"
#include "tools/quantity_check_db.h"

void Body_QYGJJY() { BuildQuantityCheckDb(); }

void Body_GCL_LBZS() {
  CDocResourceScope scope;
  {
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

int Body_TOOL_CLOUDCHECK() { return CCloudCheck::Instance()->Run(); }
