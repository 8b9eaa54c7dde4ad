/*
 * Offers the sub-item commands on a right click and forwards the chosen one to the editor's
 * handler. The menu posts its command to this grid, whose message map leads to Tell; the grid
 * changes no sub-item itself.
 */
#include "otheritems/ui/GridCtrlEditOtherItemDetail.h"

#include "otheritems/ui/PopupAtCursor.h"
#include "platform/mfc/afxwin.h"
#include "resources/resource.h"

BEGIN_MESSAGE_MAP(CGridCtrlEditOtherItemDetail, CGridCtrl_EditOtherItem)
  ON_WM_RBUTTONDOWN()
  ON_COMMAND(ID_DETAIL_ADD, &CGridCtrlEditOtherItemDetail::OnMenuAdd)
  ON_COMMAND(ID_DETAIL_COPY, &CGridCtrlEditOtherItemDetail::OnMenuCopy)
  ON_COMMAND(ID_DETAIL_DELETE, &CGridCtrlEditOtherItemDetail::OnMenuDelete)
END_MESSAGE_MAP()

void CGridCtrlEditOtherItemDetail::Tell(UINT command) const {
  // An empty std::function would throw when called, so a command without a handler is dropped
  // here.
  if (m_hWnd && onCommand_) onCommand_(command);
}

BOOL CGridCtrlEditOtherItemDetail::PreTranslateMessage(MSG* msg) { return CGridCtrlForDataSet::PreTranslateMessage(msg); }

void CGridCtrlEditOtherItemDetail::OnRButtonDown(UINT, CPoint) {
  if (enable_ != 1 || !GetDataSet(1)) return;
  CMenu menu;
  if (!menu.LoadMenu(IDR_MENU_EDITOTHERITEM)) return;
  // Pop-up 1 of the menu resource belongs to this grid; the main grid takes pop-up 0 of the same
  // resource.
  CMenu* popup = menu.GetSubMenu(1);
  if (!popup) return;
  otheritems::TrackPopupAtCursor(*popup, this);
  menu.DestroyMenu();
}

void CGridCtrlEditOtherItemDetail::OnMenuAdd() { Tell(ID_DETAIL_ADD); }
void CGridCtrlEditOtherItemDetail::OnMenuCopy() { Tell(ID_DETAIL_COPY); }
void CGridCtrlEditOtherItemDetail::OnMenuDelete() { Tell(ID_DETAIL_DELETE); }
