/*
 * Keeps the main grid in step with the floor tree: a changed tree item drops the grid's row
 * selection and then has the parent editor refresh its rows.
 */
#include "otheritems/ui/FloorList_TreeCtrl.h"

#include "otheritems/ui/Dialog_EditOtherItem.h"

BEGIN_MESSAGE_MAP(CFloorList_TreeCtrl, CTreeCtrl)
  ON_NOTIFY_REFLECT(TVN_SELCHANGED, &CFloorList_TreeCtrl::OnSelChanged)
  ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

void CFloorList_TreeCtrl::OnSelChanged(NMHDR*, LRESULT* result) {
  *result = 0;
  auto* editor = dynamic_cast<CDialog_EditOtherItem*>(GetParent());
  if (!editor) return;
  // The selection works by row number, so it is cleared before the numbers come to mean another
  // floor's rows.
  editor->MainGrid().ClearSelection();
  editor->RefreshFloorRows();
}

// The state mask confines the change to the overlay bits; 0x80 lies outside it, so those bits
// become zero and the item's other states stay.
void CFloorList_TreeCtrl::OnLButtonDown(UINT flags, CPoint point) {
  // The caret item loses any overlay image before the click is handled.
  if (HTREEITEM caret = GetSelectedItem()) SetItem(caret, TVIF_STATE, nullptr, 0, 0, 0x80, TVIS_OVERLAYMASK, 0);
  CTreeCtrl::OnLButtonDown(flags, point);
}
