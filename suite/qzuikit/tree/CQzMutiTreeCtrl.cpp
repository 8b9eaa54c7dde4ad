/*
 * Keeps the check box images of a tree consistent between parents and children. A click on a box
 * or a call to SetMutiTreeItemState first pushes one state down the whole subtree, then recomputes
 * the ancestors from the bottom up. The state lives only in the tree's own state images, so
 * nothing else has to be kept in step.
 */
#include "suite/qzuikit/tree/CQzMutiTreeCtrl.h"

IMPLEMENT_DYNCREATE(CQzMutiTreeCtrl, CTreeCtrl)

BEGIN_MESSAGE_MAP(CQzMutiTreeCtrl, CTreeCtrl)
  ON_NOTIFY_REFLECT_EX(NM_CLICK, &CQzMutiTreeCtrl::OnClick)
END_MESSAGE_MAP()

HTREEITEM CQzMutiTreeCtrl::InsertOwnItem(HTREEITEM parent, const CString& text, DWORD_PTR data) {
  ModifyStyle(0, TVS_CHECKBOXES);
  HTREEITEM item = InsertItem(text, parent ? parent : TVI_ROOT, TVI_LAST);
  if (!item) return nullptr;
  SetItemData(item, data);
  SetState(item, kClear);
  // A clear child changes what its parents may show: a ticked parent with ticked children turns
  // partly ticked.
  if (parent) UpdateAncestors(item);
  return item;
}

int CQzMutiTreeCtrl::GetMutiTreeItemState(HTREEITEM item) const {
  if (!item) return kClear;
  // The state image index sits in bits 12 to 15, one above the State value: 0x2000 gives 2, which
  // is kTicked.
  const UINT image = GetItemState(item, TVIS_STATEIMAGEMASK) >> 12;
  return image == 2 ? kTicked : image == 3 ? kPartly : kClear;
}

void CQzMutiTreeCtrl::SetState(HTREEITEM item, int state) {
  SetItemState(item, INDEXTOSTATEIMAGEMASK(static_cast<UINT>(state + 1)), TVIS_STATEIMAGEMASK);
}

void CQzMutiTreeCtrl::SetSubtree(HTREEITEM item, int state) {
  SetState(item, state);
  for (HTREEITEM child = GetChildItem(item); child; child = GetNextSiblingItem(child)) SetSubtree(child, state);
}

void CQzMutiTreeCtrl::UpdateAncestors(HTREEITEM item) {
  // Goes upward one level at a time, since each parent is judged by its direct children, whose
  // states must already be final.
  for (HTREEITEM parent = GetParentItem(item); parent; parent = GetParentItem(parent)) {
    bool all = true, any = false;
    for (HTREEITEM child = GetChildItem(parent); child; child = GetNextSiblingItem(child)) {
      const int s = GetMutiTreeItemState(child);
      all = all && s == kTicked;
      // A partly ticked child counts here but not in all, so it makes the parent partly ticked
      // too.
      any = any || s != kClear;
    }
    SetState(parent, all ? kTicked : any ? kPartly : kClear);
  }
}

void CQzMutiTreeCtrl::SetMutiTreeItemState(HTREEITEM item, bool ticked) {
  if (!item) return;
  SetSubtree(item, ticked ? kTicked : kClear);
  UpdateAncestors(item);
}

BOOL CQzMutiTreeCtrl::OnClick(NMHDR*, LRESULT* result) {
  *result = 0;
  POINT at{};
  ::GetCursorPos(&at);
  CPoint p(at);
  ScreenToClient(&p);
  UINT flags = 0;
  HTREEITEM item = HitTest(p, &flags);
  if (!item || !(flags & TVHT_ONITEMSTATEICON)) return FALSE;
  // A partly ticked item becomes ticked on a click, not clear.
  SetMutiTreeItemState(item, GetMutiTreeItemState(item) != kTicked);
  *result = 1;  // the tree keeps its own toggle out
  return TRUE;
}
