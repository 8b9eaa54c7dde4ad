// The UI kit's common dialogs that other parts of the suite open.
#pragma once
#include "platform/text/cstring.h"
#include "suite/qztables/NDataModelDataSet.h"

class CQzCommonUIInterface {
 public:
  // The item characteristics (项目特征) of a bill item for the user to fill:
  // one line per row of the characteristics set (m_parmname, m_parmvalue),
  // the bill's variables (name, value) shown above them. OK writes the
  // values typed into the set's m_parmvalue and returns 1; cancel, or a set
  // that is missing, returns 0 and leaves the set as it was.
  static int GetInPutFromDlg_QDDE_XMTZ(NDataModelDataSet* characteristics, NDataModelDataSet* variables,
                                       const CString& qdid);
};
