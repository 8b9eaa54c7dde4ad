#include "suite/qzquantui/grid/CGridCtrl_EditOtherItem.h"

IMPLEMENT_DYNCREATE(CGridCtrl_EditOtherItem, CGridCtrlForDataSet)

BEGIN_MESSAGE_MAP(CGridCtrl_EditOtherItem, CGridCtrlForDataSet)
END_MESSAGE_MAP()

CGridCtrl_EditOtherItem::CGridCtrl_EditOtherItem() = default;

void CGridCtrl_EditOtherItem::InitInputMode() {
  CGridCtrlForDataSet::InitInputMode();
  SetEditable(TRUE);
}

BOOL CGridCtrl_EditOtherItem::SetDataSet(NDataModelDataSet* set) {
  SetFixedRowCount(1);
  return CGridCtrlForDataSet::SetDataSet(set);
}

void CGridCtrl_EditOtherItem::CellClick(int row, int column) { CGridCtrlForDataSet::CellClick(row, column); }

void CGridCtrl_EditOtherItem::GetCellColors(const CCellID& cell, CDC* dc, CGridCellColors& colors) {
  CGridCtrlForDataSet::GetCellColors(cell, dc, colors);
  // Read-only cells keep their grey, so that the user sees what cannot be typed.
  if (cell.row >= 0 && cell.row == GetCurrentRow() && colors.back != kReadOnlyBack) colors.back = kCursorRowBack;
}
