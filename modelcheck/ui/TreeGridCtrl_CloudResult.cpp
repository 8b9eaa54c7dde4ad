/*
 * Draws the "enable" column of a bound data set as check boxes and forwards clicks on one header
 * cell to a companion control. Each SetDataSet sets the boxes from the rows' texts again, so a
 * caller that changes the rows binds the set once more to show it.
 */
#include "modelcheck/ui/TreeGridCtrl_CloudResult.h"

#include "platform/win/winuser.h"
#include "suite/qztables/NDataModelDataSet.h"

IMPLEMENT_DYNCREATE(CTreeGridCtrl_CloudResult, CTreeGridCtrlForDataSet)

CTreeGridCtrl_CloudResult::CTreeGridCtrl_CloudResult() : CTreeGridCtrlForDataSet(0, 0, 0, 0) {
  // All the check cells point to this one object, so it must live as long as they do.
  buttonData.SetGrid(this);
  buttonData.Setup(0, 0, 0xFFFFFF);
}

int CTreeGridCtrl_CloudResult::SetDataSet(NDataModelDataSet* set) {
  if (!CTreeGridCtrlForDataSet::SetDataSet(set)) return 0;
  SetupCheckCells();
  return 1;
}

int CTreeGridCtrl_CloudResult::SetupCheckCells() {
  NDataModelDataSet* set = GetDataSet();
  if (!set) return 1;
  for (int c = 0; c < GetColumnCount(); ++c) {
    CString name;
    if (!GetColumnName(c, name) || name != L"enable") continue;
    // Grid row 0 is the header: five data rows need six grid rows, and the loop stops at whichever
    // runs out first.
    for (int r = 1; r <= set->GetRowCount() && r < GetRowCount(); ++r) {
      const CString text = set->GetAsString(L"enable", r);
      SetCellType(r, c, RUNTIME_CLASS(CGridBtnCell));
      // Fetched only after SetCellType, which may put a new cell object in place.
      auto* cell = dynamic_cast<CGridBtnCellBase*>(GetCell(r, c));
      if (!cell) continue;
      cell->SetBtnDataBase(&buttonData);
      cell->SetupBtns(0, DFC_BUTTON, DFCS_BUTTONCHECK, 0, 0, FALSE, L"");
      UINT state = cell->GetDrawCtlState(0);
      if (text == L"1") state |= DFCS_CHECKED;
      if (text == L"0") state &= ~DFCS_CHECKED;
      cell->SetDrawCtlState(0, state);
    }
  }
  return 1;
}

// Sends the parent the same BN_CLICKED the control would send, but leaves its check state alone;
// the ignore list tells the two kinds of click apart by that.
void CTreeGridCtrl_CloudResult::OnFixedRowClick(CCellID& cell) {
  CTreeGridCtrlForDataSet::OnFixedRowClick(cell);
  if (!IsValid(cell)) return;
  if (cell.row != 0 || cell.col != kHeaderColumn || !headerControl) return;
  CWnd* parent = GetParent();
  if (!parent) return;
  parent->SendMessage(WM_COMMAND, MAKEWPARAM(headerControl->GetDlgCtrlID(), BN_CLICKED),
                      reinterpret_cast<LPARAM>(headerControl->m_hWnd));
}

void CTreeGridCtrl_CloudResult::EndEditing() { CTreeGridCtrlForDataSet::EndEditing(); }

// The companion lies over the grid, so it is repainted after the grid has drawn beneath it.
void CTreeGridCtrl_CloudResult::OnDraw(CDC* dc) {
  CTreeGridCtrlForDataSet::OnDraw(dc);
  if (headerControl && headerControl->m_hWnd) headerControl->Invalidate(TRUE);
}
