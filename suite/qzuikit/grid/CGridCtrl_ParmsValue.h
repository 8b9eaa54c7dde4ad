// The UI kit's data-set grid of parameter and value rows: read-only, one
// header row, the cursor row (counted from 0) read by the owner. A click on
// a cell tells the parent 65355 (as every suite grid); a double click also
// tells it kNotifyOpenRow (65344), "open what the row holds".
#pragma once
#include "suite/qzgrid/CGridCtrlForDataSet.h"

class CGridCtrl_ParmsValue : public CGridCtrlForDataSet {
  DECLARE_DYNCREATE(CGridCtrl_ParmsValue)

 public:
  static constexpr UINT kNotifyOpenRow = 65344;  // 0xFF40

  CGridCtrl_ParmsValue();

  BOOL SetDataSet(NDataModelDataSet* set) override;
  // The cursor row counted from 0; -1 without one, or past the rows shown.
  int GetCurrentDataRow() const;

 protected:
  void CellDblClick(int row, int column) override;
  DECLARE_MESSAGE_MAP()
};
