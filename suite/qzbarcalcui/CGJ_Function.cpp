#include "suite/qzbarcalcui/CGJ_Function.h"

#include "suite/qzcalcui/CDialog_PrivateAttrEdit.h"

namespace CGJ_Function {

int ShowPrivateDlg(AcDbObjectIdArray ids) {
  if (ids.isEmpty()) return 0;
  CDialog_PrivateAttrEdit dialog(CDialog_PrivateAttrEdit::kRebarIdd, ids);
  return dialog.DoModal() == IDOK ? 1 : 0;
}

}  // namespace CGJ_Function
