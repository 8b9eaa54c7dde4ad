/*
 * Runs the characteristics editor directly on the caller's set and reduces its result to 1 for OK
 * and 0 for anything else, a failed creation included.
 */
#include "suite/qzuikit/ui/CQzCommonUIInterface.h"

#include "suite/qzuikit/ui/CDialog_QDDE_XMTZ.h"

int CQzCommonUIInterface::GetInPutFromDlg_QDDE_XMTZ(NDataModelDataSet* characteristics,
                                                    NDataModelDataSet* variables, const CString& qdid) {
  if (!characteristics) return 0;
  CDialog_QDDE_XMTZ dialog(*characteristics, variables, qdid);
  return dialog.DoModal() == IDOK ? 1 : 0;
}
