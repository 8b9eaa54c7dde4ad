#include "suite/qzquantui/tree/CGJType_TreeCtrl.h"

#include "platform/text/crt.h"

IMPLEMENT_DYNCREATE(CGJType_TreeCtrl, CTreeCtrl)

BEGIN_MESSAGE_MAP(CGJType_TreeCtrl, CTreeCtrl)
  ON_NOTIFY_REFLECT_EX(NM_CLICK, &CGJType_TreeCtrl::OnClick)
END_MESSAGE_MAP()

void CGJType_TreeCtrl::InitTree(const CStringArray& labels, const CStringArray& codes, const CUIntArray* checks) {
  ModifyStyle(0, TVS_CHECKBOXES);
  DeleteAllItems();
  for (int i = 0; i < labels.GetSize(); ++i) {
    HTREEITEM item = InsertItem(labels[i], TVI_ROOT, TVI_LAST);
    SetItemData(item, static_cast<DWORD_PTR>(i < codes.GetSize() ? _wtoi(codes[i]) : 0));
    SetCheck(item, checks && i < checks->GetSize() && (*checks)[i] == 1);
  }
}

void CGJType_TreeCtrl::SetAll(BOOL check) {
  for (HTREEITEM item = GetRootItem(); item; item = GetNextSiblingItem(item)) SetCheck(item, check);
}

void CGJType_TreeCtrl::SetAllItemSelected() { SetAll(TRUE); }

void CGJType_TreeCtrl::SetAllItemNotSelected() { SetAll(FALSE); }

int CGJType_TreeCtrl::TreeCtrl_GetCheckState(HTREEITEM item) const { return item && GetCheck(item) == TRUE ? 1 : 0; }

BOOL CGJType_TreeCtrl::OnClick(NMHDR*, LRESULT* result) {
  *result = 0;
  POINT at{};
  ::GetCursorPos(&at);
  CPoint p(at);
  ScreenToClient(&p);
  UINT flags = 0;
  HTREEITEM item = HitTest(p, &flags);
  if (!item) item = GetSelectedItem();
  NMGJTYPETREE nm{};
  nm.hdr.hwndFrom = m_hWnd;
  nm.hdr.idFrom = static_cast<UINT_PTR>(GetDlgCtrlID());
  nm.hdr.code = static_cast<UINT>(kGJTypeTreeItemNotify);
  nm.item = item;
  if (CWnd* parent = GetParent()) parent->SendMessage(WM_NOTIFY, nm.hdr.idFrom, reinterpret_cast<LPARAM>(&nm));
  return FALSE;  // the parent sees NM_CLICK too
}
