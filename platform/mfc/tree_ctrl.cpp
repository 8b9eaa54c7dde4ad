/*
 * Carries each tree operation to a TreeCore found from the window handle at call time, on the
 * user-interface thread. The control object holds no tree state here, so the core is the single
 * source for items, caret, indent and image lists. The insert overloads fill one structure and end
 * in the pointer form; the setters for text, data, images and state end likewise in SetItem, where
 * the mask says which arguments count. Simple getters read the TreeNode directly. Without a tree
 * core, a call answers with its neutral fallback, such as FALSE, 0 or nullptr.
 */
#include "platform/mfc/tree_ctrl.h"

#include "platform/mfc/image_list.h"
#include "platform/mfc/tree_core.h"
#include "platform/mfc/window_manager.h"

using qzplat::wm::CoreOf;
using qzplat::wm::TreeCore;
using qzplat::wm::TreeNode;

IMPLEMENT_DYNCREATE(CTreeCtrl, CWnd)

namespace {
// Runs f with the tree's core on the user-interface thread; fallback when
// the window is not a tree.
template <class F, class R>
R WithTree(HWND h, R fallback, F f) {
  // The lookup sits inside the call so that finding the core and using it happen in one go on that
  // thread. The type of fallback fixes R, which is why callers write 0u or HTREEITEM{nullptr} and
  // not a bare 0. Capturing by reference works because the call waits.
  return qzplat::CallOnUiThread([&]() -> R {
    TreeCore* core = CoreOf<TreeCore>(h);
    return core ? f(*core) : fallback;
  });
}
}  // namespace

BOOL CTreeCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  return CWnd::Create(L"SysTreeView32", nullptr, style, rect, parent, id);
}

HTREEITEM CTreeCtrl::InsertItem(LPTVINSERTSTRUCT insert) {
  if (!insert) return nullptr;
  return WithTree(m_hWnd, HTREEITEM{nullptr}, [&](TreeCore& t) { return t.Insert(m_hWnd, *insert); });
}

HTREEITEM CTreeCtrl::InsertItem(UINT mask, LPCTSTR text, int image, int selectedImage, UINT state, UINT stateMask,
                                LPARAM lParam, HTREEITEM parent, HTREEITEM after) {
  // The mask should name only fields that are filled here.
  TVINSERTSTRUCT insert;
  insert.hParent = parent;
  insert.hInsertAfter = after;
  insert.item.mask = mask;
  // The structure's text pointer is not const because the same type also serves for reading text
  // back; here it only carries input.
  insert.item.pszText = const_cast<LPTSTR>(text);
  insert.item.iImage = image;
  insert.item.iSelectedImage = selectedImage;
  insert.item.state = state;
  insert.item.stateMask = stateMask;
  insert.item.lParam = lParam;
  return InsertItem(&insert);
}

HTREEITEM CTreeCtrl::InsertItem(LPCTSTR text, HTREEITEM parent, HTREEITEM after) {
  // The zeros are placeholders: with TVIF_TEXT alone in the mask they do not count as image 0 or
  // state 0.
  return InsertItem(TVIF_TEXT, text, 0, 0, 0, 0, 0, parent, after);
}

HTREEITEM CTreeCtrl::InsertItem(LPCTSTR text, int image, int selectedImage, HTREEITEM parent, HTREEITEM after) {
  return InsertItem(TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE, text, image, selectedImage, 0, 0, 0, parent, after);
}

BOOL CTreeCtrl::DeleteItem(HTREEITEM item) {
  return WithTree(m_hWnd, FALSE, [&](TreeCore& t) { return t.Delete(m_hWnd, item) ? TRUE : FALSE; });
}

// TVI_ROOT stands for the whole tree, not for an item that was inserted.
BOOL CTreeCtrl::DeleteAllItems() { return DeleteItem(TVI_ROOT); }

UINT CTreeCtrl::GetCount() const { return WithTree(m_hWnd, 0u, [](TreeCore& t) { return t.Count(); }); }

UINT CTreeCtrl::GetVisibleCount() const {
  return WithTree(m_hWnd, 0u, [&](TreeCore& t) {
    const int h = t.ItemHeight();
    // Counts whole rows that fit, not items present: a client height of 100 with rows of 16 gives
    // 6, even for an empty tree. The test on h avoids a division by zero.
    return static_cast<UINT>(h > 0 ? qzplat::wm::ClientSize(m_hWnd).cy / h : 0);
  });
}

HTREEITEM CTreeCtrl::GetNextItem(HTREEITEM item, UINT code) const {
  return WithTree(m_hWnd, HTREEITEM{nullptr}, [&](TreeCore& t) { return t.Next(item, code); });
}

BOOL CTreeCtrl::ItemHasChildren(HTREEITEM item) const {
  return WithTree(m_hWnd, FALSE, [&](TreeCore& t) {
    TreeNode* n = t.Node(item);
    // An unknown item answers FALSE, just like a leaf.
    return n && !n->children.empty() ? TRUE : FALSE;
  });
}

BOOL CTreeCtrl::Select(HTREEITEM item, UINT code) {
  // TVC_UNKNOWN gives the cause of the change as neither mouse nor keyboard, since a program asked
  // for it.
  return WithTree(m_hWnd, FALSE, [&](TreeCore& t) { return t.Select(m_hWnd, item, code, TVC_UNKNOWN) ? TRUE : FALSE; });
}

BOOL CTreeCtrl::Expand(HTREEITEM item, UINT code) {
  return WithTree(m_hWnd, FALSE, [&](TreeCore& t) { return t.Expand(m_hWnd, item, code, false) ? TRUE : FALSE; });
}

BOOL CTreeCtrl::EnsureVisible(HTREEITEM item) {
  return WithTree(m_hWnd, FALSE, [&](TreeCore& t) {
    TreeNode* n = t.Node(item);
    if (!n) return FALSE;
    // The walk starts at the parent, so the item's own branch stays open or closed as it was. The
    // flag is set directly, without going through the core's Expand.
    for (TreeNode* p = n->parent; p; p = p->parent) p->state |= TVIS_EXPANDED;
    return TRUE;
  });
}

BOOL CTreeCtrl::GetItem(TVITEM* item) const {
  if (!item) return FALSE;
  return WithTree(m_hWnd, FALSE, [&](TreeCore& t) { return t.GetItem(*item) ? TRUE : FALSE; });
}

BOOL CTreeCtrl::SetItem(TVITEM* item) {
  if (!item) return FALSE;
  return WithTree(m_hWnd, FALSE, [&](TreeCore& t) { return t.SetItem(m_hWnd, *item) ? TRUE : FALSE; });
}

BOOL CTreeCtrl::SetItem(HTREEITEM item, UINT mask, LPCTSTR text, int image, int selectedImage, UINT state,
                        UINT stateMask, LPARAM lParam) {
  TVITEM it;
  it.hItem = item;
  it.mask = mask;
  it.pszText = const_cast<LPTSTR>(text);
  it.iImage = image;
  it.iSelectedImage = selectedImage;
  it.state = state;
  it.stateMask = stateMask;
  it.lParam = lParam;
  return SetItem(&it);
}

CString CTreeCtrl::GetItemText(HTREEITEM item) const {
  return WithTree(m_hWnd, CString(), [&](TreeCore& t) {
    TreeNode* n = t.Node(item);
    // The text is copied while still on the user-interface thread, so the result does not depend
    // on the node living on.
    return n ? CString(n->text) : CString();
  });
}

BOOL CTreeCtrl::SetItemText(HTREEITEM item, LPCTSTR text) { return SetItem(item, TVIF_TEXT, text, 0, 0, 0, 0, 0); }

DWORD_PTR CTreeCtrl::GetItemData(HTREEITEM item) const {
  return WithTree(m_hWnd, DWORD_PTR{0}, [&](TreeCore& t) {
    TreeNode* n = t.Node(item);
    // A result of 0 can mean an unknown item as well as a stored 0.
    return n ? static_cast<DWORD_PTR>(n->lParam) : DWORD_PTR{0};
  });
}

BOOL CTreeCtrl::SetItemData(HTREEITEM item, DWORD_PTR data) {
  return SetItem(item, TVIF_PARAM, nullptr, 0, 0, 0, 0, static_cast<LPARAM>(data));
}

BOOL CTreeCtrl::GetItemImage(HTREEITEM item, int& image, int& selectedImage) const {
  return WithTree(m_hWnd, FALSE, [&](TreeCore& t) {
    TreeNode* n = t.Node(item);
    // On failure both output arguments keep the caller's values.
    if (!n) return FALSE;
    image = n->image;
    selectedImage = n->selectedImage;
    return TRUE;
  });
}

BOOL CTreeCtrl::SetItemImage(HTREEITEM item, int image, int selectedImage) {
  return SetItem(item, TVIF_IMAGE | TVIF_SELECTEDIMAGE, nullptr, image, selectedImage, 0, 0, 0);
}

UINT CTreeCtrl::GetItemState(HTREEITEM item, UINT stateMask) const {
  return WithTree(m_hWnd, 0u, [&](TreeCore& t) {
    TreeNode* n = t.Node(item);
    return n ? (n->state & stateMask) : 0u;
  });
}

BOOL CTreeCtrl::SetItemState(HTREEITEM item, UINT state, UINT stateMask) {
  return SetItem(item, TVIF_STATE, nullptr, 0, 0, state, stateMask, 0);
}

BOOL CTreeCtrl::GetCheck(HTREEITEM item) const {
  const UINT state = GetItemState(item, TVIS_STATEIMAGEMASK);
  // The state image index sits in bits 12 to 15: 0x2000 gives 2 - 1 = 1, 0x1000 gives 0, and no
  // state image gives -1. An unknown item also gives -1, which is non-zero, so a plain truth test
  // would take it for checked.
  return static_cast<BOOL>(state >> 12) - 1;
}

BOOL CTreeCtrl::SetCheck(HTREEITEM item, BOOL check) {
  // Checked becomes 0x2000 and clear 0x1000. The full mask makes the new index replace the old
  // one; merging the bits of 1 and 2 would give 3.
  return SetItemState(item, INDEXTOSTATEIMAGEMASK(check ? 2u : 1u), TVIS_STATEIMAGEMASK);
}

HTREEITEM CTreeCtrl::HitTest(CPoint point, UINT* flags) const {
  return WithTree(m_hWnd, HTREEITEM{nullptr}, [&](TreeCore& t) {
    // A local receives the flags because the caller may pass none. Without a tree, *flags is left
    // untouched.
    UINT f = 0;
    HTREEITEM h = t.HitTest(m_hWnd, point, f);
    if (flags) *flags = f;
    return h;
  });
}

HTREEITEM CTreeCtrl::HitTest(TVHITTESTINFO* info) const {
  if (!info) return nullptr;
  info->hItem = HitTest(CPoint(info->pt), &info->flags);
  return info->hItem;
}

BOOL CTreeCtrl::GetItemRect(HTREEITEM item, LPRECT rect, BOOL textOnly) const {
  if (!rect) return FALSE;
  return WithTree(m_hWnd, FALSE, [&](TreeCore& t) { return t.ItemRect(m_hWnd, item, *rect, textOnly != 0) ? TRUE : FALSE; });
}

UINT CTreeCtrl::GetIndent() const { return WithTree(m_hWnd, 0u, [](TreeCore& t) { return t.indent; }); }

void CTreeCtrl::SetIndent(UINT indent) {
  WithTree(m_hWnd, 0, [&](TreeCore& t) {
    t.indent = indent;
    // The value is a dummy: WithTree needs a result of the fallback's type.
    return 0;
  });
}

int CTreeCtrl::GetItemHeight() const { return WithTree(m_hWnd, 0, [](TreeCore& t) { return t.ItemHeight(); }); }

CImageList* CTreeCtrl::SetImageList(CImageList* list, int which) {
  HIMAGELIST handle = list ? list->GetSafeHandle() : nullptr;
  HIMAGELIST old = WithTree(m_hWnd, HIMAGELIST{nullptr}, [&](TreeCore& t) {
    // Any value other than TVSIL_STATE selects the normal list. Only the handle is stored, and a
    // null list empties the slot.
    HIMAGELIST& slot = which == TVSIL_STATE ? t.stateImages : t.normalImages;
    HIMAGELIST previous = slot;
    slot = handle;
    return previous;
  });
  return CImageList::FromHandle(old);
}

CImageList* CTreeCtrl::GetImageList(int which) const {
  return CImageList::FromHandle(WithTree(m_hWnd, HIMAGELIST{nullptr}, [&](TreeCore& t) {
    return which == TVSIL_STATE ? t.stateImages : t.normalImages;
  }));
}

BOOL CTreeCtrl::SortChildren(HTREEITEM item) {
  return WithTree(m_hWnd, FALSE, [&](TreeCore& t) {
    // TRUE says only that the window is a tree, not that the item was found or had children to
    // sort.
    t.SortChildren(item);
    return TRUE;
  });
}
