/*
 * Adds to the data-set grid a cursor that survives a rebind and a second notice to the parent on a
 * double click.
 */
#include "suite/qzuikit/grid/CGridCtrl_ParmsValue.h"

#include "suite/qzgrid/GridParentNotify.h"

IMPLEMENT_DYNCREATE(CGridCtrl_ParmsValue, CGridCtrlForDataSet)

BEGIN_MESSAGE_MAP(CGridCtrl_ParmsValue, CGridCtrlForDataSet)
END_MESSAGE_MAP()

CGridCtrl_ParmsValue::CGridCtrl_ParmsValue() { SetEditable(FALSE); }

BOOL CGridCtrl_ParmsValue::SetDataSet(NDataModelDataSet* set) {
  SetFixedRowCount(1);
  SetEditable(FALSE);
  // Read before the base call, which may move the cursor.
  const int keep = GetCurrentRow();
  const BOOL bound = CGridCtrlForDataSet::SetDataSet(set);
  // A rebind keeps the cursor where it was while that row still exists.
  if (set && keep >= 0 && keep < GetVirtualRowCount()) SetCurrentRow(keep);
  return bound;
}

int CGridCtrl_ParmsValue::GetCurrentDataRow() const {
  const int row = GetCurrentRow();
  // The row is checked at each call, so a cursor past the last row reads as -1.
  return GetDataSet() && row >= 0 && row < GetVirtualRowCount() ? row : -1;
}

void CGridCtrl_ParmsValue::CellDblClick(int row, int column) {
  CGridCtrlForDataSet::CellDblClick(row, column);
  // A negative row sends nothing.
  if (row >= 0) qzgrid::NotifyGridParent(*this, kNotifyOpenRow, row, column, CString());
}
