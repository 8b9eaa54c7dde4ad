// The characteristics editor of the UI kit: a modal dialog whose template
// is made in code from the rows it edits, one label (the characteristic)
// and one edit box (its value) per row.
#pragma once
#include <vector>

#include "suite/qztables/NDataModelDataSet.h"
#include "suite/qzuikit/ui/CCodeTemplateDialog.h"

class CDialog_QDDE_XMTZ : public CCodeTemplateDialog {
 public:
  // The dialog's template id, for the UI driver; no module holds it.
  static constexpr UINT IDD = 30101;
  // The edit box of characteristic row r (1-based) has the id kFirstValueId + r - 1.
  static constexpr int kFirstValueId = 1001;
  static constexpr int kVariablesId = 1000;
  // Rows beyond this many are kept as they are, not shown.
  static constexpr int kMaxRows = 40;

  CDialog_QDDE_XMTZ(NDataModelDataSet& characteristics, const NDataModelDataSet* variables, const CString& qdid);

  INT_PTR DoModal() override;

 protected:
  BOOL OnInitDialog() override;
  void OnOK() override;

 private:
  int ShownRows() const;

  NDataModelDataSet& characteristics_;
  const NDataModelDataSet* variables_;
  CString qdid_;
};
