/*
 * Gives the sub-item grid a right-click menu and passes each chosen command on to the dialog that
 * is its parent. The grid changes no rows itself: its handlers look the dialog up anew at each
 * command and call it to add, copy or delete a detail row.
 */
#include "otheritems/GridCtrlEditOtherItemDetail.h"

#include "otheritems/PopupAtCursor.h"
#include "otheritems/dialog_editotheritem.h"
#include "platform/mfc/afxwin.h"
#include "resources/resource.h"

BEGIN_MESSAGE_MAP(CGridCtrlEditOtherItemDetail, CGridCtrl_EditOtherItem)
  ON_WM_RBUTTONDOWN()
  ON_COMMAND(ID_DETAIL_ADD, &CGridCtrlEditOtherItemDetail::OnMenuAdd)
  ON_COMMAND(ID_DETAIL_COPY, &CGridCtrlEditOtherItemDetail::OnMenuCopy)
  ON_COMMAND(ID_DETAIL_DELETE, &CGridCtrlEditOtherItemDetail::OnMenuDelete)
END_MESSAGE_MAP()

CDialog_EditOtherItem* CGridCtrlEditOtherItemDetail::Editor() const {
  // The window handle is tested first because GetParent needs an existing window. The result is
  // null when the parent is another kind of window, and the menu commands then do nothing.
  return m_hWnd ? dynamic_cast<CDialog_EditOtherItem*>(GetParent()) : nullptr;
}

BOOL CGridCtrlEditOtherItemDetail::PreTranslateMessage(MSG* msg) { return CGridCtrlForDataSet::PreTranslateMessage(msg); }

void CGridCtrlEditOtherItemDetail::OnRButtonDown(UINT, CPoint) {
  // A disabled grid, or one without a data set, shows no menu, so none of its commands can start
  // from here.
  if (enable_ != 1 || !GetDataSet(1)) return;
  CMenu menu;
  if (!menu.LoadMenu(IDR_MENU_EDITOTHERITEM)) return;
  CMenu* popup = menu.GetSubMenu(1);
  if (!popup) return;
  otheritems::TrackPopupAtCursor(*popup, this);
  menu.DestroyMenu();
}

void CGridCtrlEditOtherItemDetail::OnMenuAdd() {
  if (CDialog_EditOtherItem* editor = Editor()) editor->AddDetailRow();
}
void CGridCtrlEditOtherItemDetail::OnMenuCopy() {
  if (CDialog_EditOtherItem* editor = Editor()) editor->CopyDetailRow();
}
void CGridCtrlEditOtherItemDetail::OnMenuDelete() {
  if (CDialog_EditOtherItem* editor = Editor()) editor->DeleteDetailRow();
}
