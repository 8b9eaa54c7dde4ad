/*
 * Keeps the items of a tree view, answers the questions asked about them and turns mouse messages
 * into changes. A handle is looked up in one map that owns the nodes, while sibling order lives in
 * lists of plain pointers. Drawing positions are not stored: rows are rebuilt from the expanded
 * state, and hit tests, rectangles and scripted actions share one layout routine. Changes of the
 * caret are announced to the parent window, whose handler may delete items or destroy the window,
 * so code that goes on after a notification checks the window and looks handles up again.
 */
#include "platform/mfc/tree_core.h"

#include <algorithm>
#include <atomic>
#include <cwchar>

#include "platform/mfc/control_util.h"
#include "platform/mfc/image_list.h"
#include "platform/mfc/tree_ctrl.h"
#include "platform/mfc/window_class.h"
#include "platform/mfc/window_manager.h"
#include "platform/text/crt.h"

namespace qzplat::wm {
namespace {

// Handles come from one counter shared by the trees and go up by 8, so a deleted item's handle is
// not given to a later item. That is what makes a failed lookup after a notification proof that
// the item is gone.
std::atomic<std::uintptr_t> g_nextItem{0x100000};

bool IsRootHandle(HTREEITEM h) { return h == nullptr || h == TVI_ROOT; }
// The state image number sits in bits 12 to 15: a state of 0x2000 gives 2, and 0 means no state
// image.
UINT StateImage(UINT state) { return (state & TVIS_STATEIMAGEMASK) >> 12; }
// Right and bottom edges are outside, so a point on the border of two adjoining parts belongs to
// just one of them.
bool Contains(const RECT& r, POINT p) { return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom; }
POINT Centre(const RECT& r) { return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }

// The early return matters: for a string of blanks there is no first position to take a substring
// from. Inner blanks stay, so "  a b " becomes "a b".
std::wstring TrimBlanks(const std::wstring& s) {
  const auto b = s.find_first_not_of(L" \t");
  if (b == std::wstring::npos) return {};
  return s.substr(b, s.find_last_not_of(L" \t") - b + 1);
}

// With no node the item stays all zero, mask included, which tells the parent that this side of
// the change is empty. The text is not sent, and the mask leaves out TVIF_TEXT accordingly.
void FillItem(TVITEMW& item, const TreeNode* n) {
  item = TVITEMW{};
  if (!n) return;
  item.mask = TVIF_HANDLE | TVIF_PARAM | TVIF_STATE;
  item.hItem = n->handle;
  item.state = n->state;
  item.stateMask = 0xFFFF;
  item.lParam = n->lParam;
}

}  // namespace

// Null and TVI_ROOT are not keys of the map, so they give null just like a deleted item. Callers
// that accept the root must test for it before they come here.
TreeNode* TreeCore::Node(HTREEITEM item) const {
  auto it = nodes_.find(item);
  return it == nodes_.end() ? nullptr : it->second.get();
}

// Returns the live list, not a copy, since Insert and Delete change the order through it. A null
// parent stands for the top level.
std::vector<TreeNode*>& TreeCore::SiblingsOf(TreeNode* parent) { return parent ? parent->children : roots_; }

int TreeCore::Depth(const TreeNode* n) const {
  int d = 0;
  for (const TreeNode* p = n->parent; p; p = p->parent) ++d;
  return d;
}

// Lists a parent before its children, and Delete sends its notifications in that order.
void TreeCore::CollectSubtree(TreeNode* n, std::vector<TreeNode*>& out) const {
  out.push_back(n);
  for (TreeNode* c : n->children) CollectSubtree(c, out);
}

// Returns the parent window's answer. It counts as a veto for TVN_SELCHANGING; callers ignore it
// for the other codes sent through here.
LRESULT TreeCore::Notify(HWND h, UINT code, UINT action, TreeNode* oldItem, TreeNode* newItem) {
  NMTREEVIEWW nm;
  nm.hdr.code = code;
  nm.action = action;
  FillItem(nm.itemOld, oldItem);
  FillItem(nm.itemNew, newItem);
  return NotifyParent(h, nm.hdr);
}

// An unknown parent handle makes the insert fail before anything is changed. Fields whose mask bit
// is not set keep the defaults of TreeNode.
HTREEITEM TreeCore::Insert(HWND h, const TVINSERTSTRUCTW& insert) {
  TreeNode* parent = nullptr;
  if (!IsRootHandle(insert.hParent)) {
    parent = Node(insert.hParent);
    if (!parent) return nullptr;
  }
  auto node = std::make_unique<TreeNode>();
  const TVITEMW& it = insert.item;
  if ((it.mask & TVIF_TEXT) && it.pszText) node->text = it.pszText;
  if (it.mask & TVIF_IMAGE) node->image = it.iImage;
  if (it.mask & TVIF_SELECTEDIMAGE) node->selectedImage = it.iSelectedImage;
  if (it.mask & TVIF_PARAM) node->lParam = it.lParam;
  // The selected bit is dropped because selection follows caret_. An item inserted with it would
  // look selected while the caret is elsewhere.
  if (it.mask & TVIF_STATE) node->state = it.state & it.stateMask & ~(TVIS_SELECTED);
  WindowRecord* r = Find(h);
  // A tree with check boxes gives each new item a clear box.
  if (r && (r->style & TVS_CHECKBOXES) && StateImage(node->state) == 0) node->state |= INDEXTOSTATEIMAGEMASK(1);
  node->parent = parent;
  node->handle = reinterpret_cast<HTREEITEM>(g_nextItem.fetch_add(8));
  std::vector<TreeNode*>& siblings = SiblingsOf(parent);
  // Starting from the end covers TVI_LAST, a null hInsertAfter and a handle that is not among
  // these siblings.
  std::size_t at = siblings.size();
  if (insert.hInsertAfter == TVI_FIRST) {
    at = 0;
  } else if (insert.hInsertAfter == TVI_SORT) {
    // Stops at the first sibling whose text is greater, ignoring case, so equal texts keep their
    // order of insertion. With "a" and "c" present, "B" passes "a", stops at "c" and lands at 1.
    // This relies on the siblings being sorted already.
    at = 0;
    while (at < siblings.size() && _wcsicmp(siblings[at]->text.c_str(), node->text.c_str()) <= 0) ++at;
  } else if (insert.hInsertAfter != TVI_LAST && insert.hInsertAfter) {
    auto found = std::find_if(siblings.begin(), siblings.end(),
                              [&](const TreeNode* s) { return s->handle == insert.hInsertAfter; });
    if (found != siblings.end()) at = static_cast<std::size_t>(found - siblings.begin()) + 1;
  }
  // The plain pointer is taken before the map receives the node, because node is empty after the
  // move. The heap object itself does not move, so pointers in the sibling lists stay valid as the
  // map grows.
  TreeNode* raw = node.get();
  siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(at), raw);
  nodes_.emplace(raw->handle, std::move(node));
  ::InvalidateRect(h, nullptr, TRUE);
  return raw->handle;
}

// Works in three stages: pick the items and the next caret, notify the parent while the nodes
// still exist, then unlink and free them. A null handle or TVI_ROOT empties the whole tree.
bool TreeCore::Delete(HWND h, HTREEITEM item) {
  std::vector<TreeNode*> doomed;
  HTREEITEM newCaret = nullptr;
  bool moveCaret = false;
  if (IsRootHandle(item)) {
    for (TreeNode* n : roots_) CollectSubtree(n, doomed);
    // Cleared before the notifications, so emptying the tree chooses no new caret and sends no
    // selection change.
    caret_ = drop_ = nullptr;
  } else {
    TreeNode* n = Node(item);
    if (!n) return false;
    CollectSubtree(n, doomed);
    // The caret may be anywhere in the deleted branch, not just on the item itself. The
    // replacement is taken from the siblings of the branch's top item, which are not deleted with
    // it.
    if (caret_ && std::find_if(doomed.begin(), doomed.end(), [&](TreeNode* d) { return d->handle == caret_; }) != doomed.end()) {
      // The caret moves to the next sibling, else the parent, else the previous sibling.
      std::vector<TreeNode*>& siblings = SiblingsOf(n->parent);
      auto pos = std::find(siblings.begin(), siblings.end(), n);
      if (pos + 1 != siblings.end()) newCaret = (*(pos + 1))->handle;
      else if (n->parent) newCaret = n->parent->handle;
      else if (pos != siblings.begin()) newCaret = (*(pos - 1))->handle;
      moveCaret = true;
    }
  }
  // Handles are kept instead of pointers because a TVN_DELETEITEM handler may itself delete items,
  // and a pointer in doomed would then dangle.
  const std::vector<HTREEITEM> handles = [&] {
    std::vector<HTREEITEM> v;
    for (TreeNode* d : doomed) v.push_back(d->handle);
    return v;
  }();
  // The parent hears of each item while its data can still be read.
  for (HTREEITEM d : handles)
    if (TreeNode* n = Node(d)) Notify(h, TVN_DELETEITEM, TVC_UNKNOWN, n, nullptr);
  if (!::IsWindow(h)) return true;
  if (IsRootHandle(item)) {
    roots_.clear();
  } else if (TreeNode* n = Node(item)) {
    // Unlinking the top item is enough, since the lists further down belong to nodes that are
    // freed below. It has to come before the erase, which would leave a dangling pointer in the
    // list.
    std::vector<TreeNode*>& siblings = SiblingsOf(n->parent);
    siblings.erase(std::remove(siblings.begin(), siblings.end(), n), siblings.end());
  }
  // Read again after the notifications: if a handler has moved the caret outside the branch,
  // caret_ survives the loop and no replacement is chosen.
  const HTREEITEM oldCaret = caret_;
  for (HTREEITEM d : handles) {
    if (d == caret_) caret_ = nullptr;
    if (d == drop_) drop_ = nullptr;
    nodes_.erase(d);
  }
  ::InvalidateRect(h, nullptr, TRUE);
  if (moveCaret && oldCaret && !caret_) {
    // The old caret is gone: the change is told with no old item.
    if (Node(newCaret)) {
      // The parent can refuse the new caret or delete that item in its handler. In both cases the
      // tree is left with no caret.
      if (Notify(h, TVN_SELCHANGING, TVC_UNKNOWN, nullptr, Node(newCaret)) == 0 && ::IsWindow(h) && Node(newCaret)) {
        caret_ = newCaret;
        Node(newCaret)->state |= TVIS_SELECTED;
        Notify(h, TVN_SELCHANGED, TVC_UNKNOWN, nullptr, Node(newCaret));
      }
    }
  }
  return true;
}

// Walks the tree depth first with its own stack of list and position, entering children of
// expanded items only. With A open over B and C, followed by D, the rows are A, B, C, D. A row's
// index here is its row number in Layout.
std::vector<TreeNode*> TreeCore::VisibleRows() const {
  std::vector<TreeNode*> rows;
  std::vector<std::pair<const std::vector<TreeNode*>*, std::size_t>> stack{{&roots_, 0}};
  while (!stack.empty()) {
    auto& [list, i] = stack.back();
    if (i >= list->size()) {
      stack.pop_back();
      continue;
    }
    // The position moves on before the push below, because push_back may relocate the stack and
    // leave the references list and i invalid.
    TreeNode* n = (*list)[i++];
    rows.push_back(n);
    if ((n->state & TVIS_EXPANDED) && !n->children.empty()) stack.push_back({&n->children, 0});
  }
  return rows;
}

// Null is the answer for no such item, an unknown handle and an unsupported code alike. The caret
// and drop codes ignore the item passed in.
HTREEITEM TreeCore::Next(HTREEITEM item, UINT code) const {
  TreeNode* n = IsRootHandle(item) ? nullptr : Node(item);
  auto siblingAt = [&](TreeNode* of, int delta) -> HTREEITEM {
    const std::vector<TreeNode*>& s = of->parent ? of->parent->children : roots_;
    auto pos = std::find(s.begin(), s.end(), of);
    const auto idx = (pos - s.begin()) + delta;
    return idx >= 0 && idx < static_cast<std::ptrdiff_t>(s.size()) ? s[static_cast<std::size_t>(idx)]->handle : nullptr;
  };
  switch (code) {
    case TVGN_ROOT:
    // Layout puts row 0 at the top of the window, so the first visible item is the first root.
    case TVGN_FIRSTVISIBLE: return roots_.empty() ? nullptr : roots_.front()->handle;
    case TVGN_CARET: return caret_;
    case TVGN_DROPHILITE: return drop_;
    case TVGN_CHILD:
      if (IsRootHandle(item)) return roots_.empty() ? nullptr : roots_.front()->handle;
      return n && !n->children.empty() ? n->children.front()->handle : nullptr;
    case TVGN_NEXT: return n ? siblingAt(n, 1) : nullptr;
    case TVGN_PREVIOUS: return n ? siblingAt(n, -1) : nullptr;
    case TVGN_PARENT: return n && n->parent ? n->parent->handle : nullptr;
    case TVGN_NEXTVISIBLE: {
      if (!n) return nullptr;
      if ((n->state & TVIS_EXPANDED) && !n->children.empty()) return n->children.front()->handle;
      // After an item with no open children comes its next sibling, or else the next sibling of
      // the nearest ancestor that has one. If B is the last child of A and D follows A, the item
      // after B is D.
      for (TreeNode* p = n; p; p = p->parent)
        if (HTREEITEM s = siblingAt(p, 1)) return s;
      return nullptr;
    }
    case TVGN_PREVIOUSVISIBLE:
    case TVGN_LASTVISIBLE: {
      const std::vector<TreeNode*> rows = VisibleRows();
      if (code == TVGN_LASTVISIBLE) return rows.empty() ? nullptr : rows.back()->handle;
      // An item under a closed branch is not in the rows, so it has no previous visible item.
      auto pos = std::find(rows.begin(), rows.end(), n);
      return pos != rows.end() && pos != rows.begin() ? (*(pos - 1))->handle : nullptr;
    }
    default: return nullptr;
  }
}

// A null item is valid and clears the caret or the drop highlight, while an unknown handle fails.
// Selecting the current caret again succeeds without telling the parent.
bool TreeCore::Select(HWND h, HTREEITEM item, UINT code, UINT action) {
  TreeNode* n = Node(item);
  if (item && !n) return false;
  if (code == TVGN_DROPHILITE) {
    // The highlight bit must leave the old item before drop_ is overwritten, or two items would
    // carry it. No notification is sent for this code.
    if (TreeNode* old = Node(drop_)) old->state &= ~TVIS_DROPHILITED;
    drop_ = item;
    if (n) n->state |= TVIS_DROPHILITED;
    ::InvalidateRect(h, nullptr, TRUE);
    return true;
  }
  if (code == TVGN_FIRSTVISIBLE) return n != nullptr;
  if (code != TVGN_CARET) return false;
  if (item == caret_) return true;
  if (Notify(h, TVN_SELCHANGING, action, Node(caret_), n) != 0) return false;
  if (!::IsWindow(h)) return false;
  // The handler of TVN_SELCHANGING may have deleted the item or moved the caret, so both nodes are
  // looked up afresh before their state is touched.
  n = Node(item);
  if (item && !n) return false;
  TreeNode* old = Node(caret_);
  if (old) old->state &= ~TVIS_SELECTED;
  if (n) {
    n->state |= TVIS_SELECTED;
    // The caret is always shown: its parents open.
    for (TreeNode* p = n->parent; p; p = p->parent) p->state |= TVIS_EXPANDED;
  }
  caret_ = item;
  ::InvalidateRect(h, nullptr, TRUE);
  Notify(h, TVN_SELCHANGED, action, old, n);
  return true;
}

// Returns true only if the item really changed. Items without children and items already in the
// wanted state give false and send nothing.
bool TreeCore::Expand(HWND h, HTREEITEM item, UINT code, bool byUser) {
  TreeNode* n = Node(item);
  if (!n || n->children.empty()) return false;
  const bool expanded = (n->state & TVIS_EXPANDED) != 0;
  // The low two bits hold collapse (1), expand (2) or toggle (3), and higher flag bits are
  // dropped: 0x4002 acts as 2.
  const UINT what = code & 0x3;
  const bool open = what == TVE_EXPAND || (what == TVE_TOGGLE && !expanded);
  if (open == expanded) return false;
  if (byUser) {
    NMTREEVIEWW nm;
    nm.hdr.code = TVN_ITEMEXPANDING;
    nm.action = open ? TVE_EXPAND : TVE_COLLAPSE;
    FillItem(nm.itemNew, n);
    // A non-zero answer keeps the branch as it was. The node is fetched again because the handler
    // may have deleted it.
    if (NotifyParent(h, nm.hdr) != 0 || !::IsWindow(h) || !(n = Node(item))) return false;
  }
  if (open) n->state |= TVIS_EXPANDED;
  else n->state &= ~TVIS_EXPANDED;
  ::InvalidateRect(h, nullptr, TRUE);
  if (!open && caret_) {
    // A caret inside the closed branch moves to the branch.
    for (TreeNode* p = Node(caret_) ? Node(caret_)->parent : nullptr; p; p = p->parent)
      if (p == n) {
        // Select opens the parents of this item but not the item itself, so the branch just closed
        // stays closed. The loop must end here, as handlers called by Select may have freed the
        // nodes it walks over.
        Select(h, item, TVGN_CARET, TVC_UNKNOWN);
        break;
      }
  }
  if (byUser && ::IsWindow(h) && (n = Node(item))) {
    NMTREEVIEWW nm;
    nm.hdr.code = TVN_ITEMEXPANDED;
    nm.action = open ? TVE_EXPAND : TVE_COLLAPSE;
    FillItem(nm.itemNew, n);
    NotifyParent(h, nm.hdr);
  }
  return true;
}

// Fills just the fields asked for in the mask, and fails without touching the structure if the
// handle is unknown.
bool TreeCore::GetItem(TVITEMW& item) const {
  TreeNode* n = Node(item.hItem);
  if (!n) return false;
  if ((item.mask & TVIF_TEXT) && item.pszText && item.cchTextMax > 0) {
    // One place is kept for the closing zero: with cchTextMax 4, "Apple" is copied as "App".
    // Longer text is cut without an error.
    const std::size_t k = std::min(n->text.size(), static_cast<std::size_t>(item.cchTextMax - 1));
    std::wmemcpy(item.pszText, n->text.c_str(), k);
    item.pszText[k] = 0;
  }
  if (item.mask & TVIF_IMAGE) item.iImage = n->image;
  if (item.mask & TVIF_SELECTEDIMAGE) item.iSelectedImage = n->selectedImage;
  if (item.mask & TVIF_PARAM) item.lParam = n->lParam;
  // A zero stateMask is read as a request for all of the low 16 bits.
  if (item.mask & TVIF_STATE) item.state = n->state & (item.stateMask ? item.stateMask : 0xFFFF);
  if (item.mask & TVIF_CHILDREN) item.cChildren = n->children.empty() ? 0 : 1;
  return true;
}

bool TreeCore::SetItem(HWND h, const TVITEMW& item) {
  TreeNode* n = Node(item.hItem);
  if (!n) return false;
  if ((item.mask & TVIF_TEXT) && item.pszText) n->text = item.pszText;
  if (item.mask & TVIF_IMAGE) n->image = item.iImage;
  if (item.mask & TVIF_SELECTEDIMAGE) n->selectedImage = item.iSelectedImage;
  if (item.mask & TVIF_PARAM) n->lParam = item.lParam;
  // Bits outside stateMask keep their value: state 0x1020 with mask 0xF000 and new state 0x2000
  // becomes 0x2020.
  if (item.mask & TVIF_STATE) n->state = (n->state & ~item.stateMask) | (item.state & item.stateMask);
  ::InvalidateRect(h, nullptr, TRUE);
  return true;
}

void TreeCore::SortChildren(HTREEITEM item) {
  std::vector<TreeNode*>& list = IsRootHandle(item) ? roots_ : (Node(item) ? Node(item)->children : roots_);
  // Sorts one level, ignoring case, and leaves equal texts in their present order. The caret and
  // drop highlight are held as handles, so they stay on their items.
  std::stable_sort(list.begin(), list.end(),
                   [](const TreeNode* a, const TreeNode* b) { return _wcsicmp(a->text.c_str(), b->text.c_str()) < 0; });
}

// An explicit height wins. Otherwise the row is 16 pixels high or as high as the tallest icon, so
// a 24-pixel list gives 24. The result is never below 1, which HitTest needs for its division.
int TreeCore::ItemHeight() const {
  if (itemHeight > 0) return itemHeight;
  int h = 16;
  for (HIMAGELIST list : {normalImages, stateImages}) {
    int cx = 0, cy = 0;
    if (list && ImageList_GetIconSize(list, &cx, &cy)) h = std::max(h, cy);
  }
  return h;
}

// Places the parts from left to right, with x moving past each part that is present. At depth 1
// with TVS_LINESATROOT and indent 19, x starts at 38 and the button takes 19 to 38. A state icon
// then takes 38 to 54, a 16-pixel image 54 to 70, and the label starts at 70.
TreeCore::Geometry TreeCore::Layout(HWND h, const TreeNode& n, int row) const {
  Geometry g;
  g.row = row;
  WindowRecord* r = Find(h);
  const DWORD style = r ? r->style : 0;
  const int height = ItemHeight();
  const int top = row * height;
  const int depth = Depth(&n);
  const int indentPx = static_cast<int>(indent);
  int x = depth * indentPx + ((style & TVS_LINESATROOT) ? indentPx : 0);
  // Without TVS_LINESATROOT a root starts at x = 0 and has no column to its left, so it gets no
  // button even when it has children.
  g.hasButton = (style & TVS_HASBUTTONS) && !n.children.empty() && (depth > 0 || (style & TVS_LINESATROOT));
  if (g.hasButton) g.button = RECT{x - indentPx, top, x, top + height};
  g.hasStateIcon = StateImage(n.state) > 0 && ((style & TVS_CHECKBOXES) || stateImages);
  if (g.hasStateIcon) {
    g.stateIcon = RECT{x, top, x + 16, top + height};
    x += 16;
  }
  g.hasIcon = normalImages != nullptr;
  if (g.hasIcon) {
    int cx = 16, cy = 16;
    ImageList_GetIconSize(normalImages, &cx, &cy);
    g.icon = RECT{x, top, x + cx, top + height};
    x += cx;
  }
  g.label = RECT{x, top, x + TextWidth(n.text) + 4, top + height};
  return g;
}

// Sets exactly one flag. Points right of the label or in the indent still return the row's item,
// so callers must test the flag to know what was hit.
HTREEITEM TreeCore::HitTest(HWND h, POINT p, UINT& flags) const {
  flags = TVHT_NOWHERE;
  const SIZE client = ClientSize(h);
  if (p.x < 0) { flags = TVHT_TOLEFT; return nullptr; }
  if (p.x >= client.cx && client.cx > 0) { flags = TVHT_TORIGHT; return nullptr; }
  if (p.y < 0) { flags = TVHT_ABOVE; return nullptr; }
  const std::vector<TreeNode*> rows = VisibleRows();
  // Rows have equal height and start at y = 0: with a height of 16, y = 35 falls in row 2, the
  // third one.
  const int row = p.y / ItemHeight();
  if (row >= static_cast<int>(rows.size())) {
    if (p.y >= client.cy && client.cy > 0) flags = TVHT_BELOW;
    return nullptr;
  }
  TreeNode* n = rows[static_cast<std::size_t>(row)];
  const Geometry g = Layout(h, *n, row);
  if (g.hasButton && Contains(g.button, p)) flags = TVHT_ONITEMBUTTON;
  else if (g.hasStateIcon && Contains(g.stateIcon, p)) flags = TVHT_ONITEMSTATEICON;
  else if (g.hasIcon && Contains(g.icon, p)) flags = TVHT_ONITEMICON;
  else if (Contains(g.label, p)) flags = TVHT_ONITEMLABEL;
  else if (p.x >= g.label.right) flags = TVHT_ONITEMRIGHT;
  else flags = TVHT_ONITEMINDENT;
  return n->handle;
}

// Fails for an item under a closed branch as well as for an unknown one, since neither has a row.
// The full form runs from 0 to the client width, or further if the label does.
bool TreeCore::ItemRect(HWND h, HTREEITEM item, RECT& rect, bool textOnly) const {
  const std::vector<TreeNode*> rows = VisibleRows();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (rows[i]->handle != item) continue;
    const Geometry g = Layout(h, *rows[i], static_cast<int>(i));
    rect = g.label;
    if (!textOnly) {
      rect.left = 0;
      rect.right = std::max<LONG>(ClientSize(h).cx, g.label.right);
    }
    return true;
  }
  return false;
}

void TreeCore::UserToggleCheck(HWND h, TreeNode* n) {
  const UINT image = StateImage(n->state);
  int count = 2;
  if (stateImages) count = std::max(1, ImageList_GetImageCount(stateImages));
  // Steps to the next image and wraps to 1, not 0, because 0 would remove the box. Without a state
  // image list there are two images: 1 goes to 2 and 2 goes back to 1.
  const UINT next = image >= static_cast<UINT>(count) ? 1 : image + 1;
  n->state = (n->state & ~TVIS_STATEIMAGEMASK) | INDEXTOSTATEIMAGEMASK(next);
  ::InvalidateRect(h, nullptr, TRUE);
}

// Returns true when the message is used up here. The item is found once, before any notification,
// and is carried on as a handle because the calls that follow may delete it.
bool TreeCore::DefProc(HWND h, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  switch (message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN: {
      const POINT p{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
      UINT flags = 0;
      HTREEITEM item = HitTest(h, p, flags);
      result = 0;
      if (message == WM_RBUTTONDOWN) {
        NMHDR nm;
        nm.code = NM_RCLICK;
        if (NotifyParent(h, nm) == 0 && ::IsWindow(h)) {
          POINT screen = p;
          ::ClientToScreen(h, &screen);
          // The context menu message follows only if the parent leaves NM_RCLICK unanswered. It
          // takes screen coordinates packed in 16 bits each, and the caret does not move on a
          // right click.
          Dispatch(h, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(h),
                   MAKELPARAM(static_cast<UINT>(screen.x) & 0xFFFF, static_cast<UINT>(screen.y) & 0xFFFF));
        }
        return true;
      }
      if (message == WM_LBUTTONDOWN) ::SetFocus(h);
      if (!::IsWindow(h)) return true;
      if (message == WM_LBUTTONDBLCLK) {
        NMHDR nm;
        nm.code = NM_DBLCLK;
        // A double click toggles the branch only on the label or the icon, and a non-zero answer
        // to NM_DBLCLK prevents it.
        if (NotifyParent(h, nm) == 0 && ::IsWindow(h) && (flags & (TVHT_ONITEMLABEL | TVHT_ONITEMICON)) && Node(item))
          Expand(h, item, TVE_TOGGLE, true);
        return true;
      }
      // A click on the button ends here, so it neither selects the item nor sends NM_CLICK.
      if (flags & TVHT_ONITEMBUTTON) {
        Expand(h, item, TVE_TOGGLE, true);
        return true;
      }
      if (flags & (TVHT_ONITEMLABEL | TVHT_ONITEMICON)) Select(h, item, TVGN_CARET, TVC_BYMOUSE);
      if (!::IsWindow(h)) return true;
      NMHDR nm;
      nm.code = NM_CLICK;
      const LRESULT handled = NotifyParent(h, nm);
      // The check changes after NM_CLICK, unless the parent took the click.
      if ((flags & TVHT_ONITEMSTATEICON) && handled == 0 && ::IsWindow(h))
        if (TreeNode* n = Node(item)) UserToggleCheck(h, n);
      return true;
    }
    case WM_GETDLGCODE: result = DLGC_WANTARROWS | DLGC_WANTCHARS; return true;
    default: return false;
  }
}

void TreeCore::Describe(HWND h, UiDescription& out) const {
  (void)h;
  for (TreeNode* n : VisibleRows()) {
    // Two blanks per level, then the branch mark and the check mark: an open item at depth 1 with
    // state image 2 starts with "  - [x] ".
    std::wstring line(static_cast<std::size_t>(Depth(n)) * 2, L' ');
    line += n->children.empty() ? L"  " : (n->state & TVIS_EXPANDED) ? L"- " : L"+ ";
    const UINT image = StateImage(n->state);
    if (image == 1) line += L"[ ] ";
    else if (image == 2) line += L"[x] ";
    else if (image > 2) line += L"[" + std::to_wstring(image) + L"] ";
    line += Quote(n->text);
    if (n->lParam) line += L" data=" + std::to_wstring(n->lParam);
    if (n->handle == caret_) line += L" (selected)";
    out.lines.push_back(std::move(line));
  }
}

// Follows the path one level per part. A part starting with # that parses as an index picks by
// position, counted from 0; other parts match the first sibling whose text is equal once outer
// blanks are trimmed, with case respected.
TreeNode* TreeCore::Resolve(const std::wstring& path, std::wstring& error) const {
  const std::vector<std::wstring> parts = SplitItemPath(path);
  const std::vector<TreeNode*>* level = &roots_;
  TreeNode* found = nullptr;
  for (const std::wstring& part : parts) {
    found = nullptr;
    int index = 0;
    if (!part.empty() && part[0] == L'#' && ParseIndex(part, index)) {
      if (index < static_cast<int>(level->size())) found = (*level)[static_cast<std::size_t>(index)];
    } else {
      const std::wstring want = TrimBlanks(part);
      for (TreeNode* n : *level)
        if (TrimBlanks(n->text) == want) {
          found = n;
          break;
        }
    }
    if (!found) {
      error = L"树中没有项 " + Quote(path);
      return nullptr;
    }
    level = &found->children;
  }
  return found;
}

// An unknown verb gives nullopt, which differs from an error about a known one. An empty
// UiActionError means success. Most verbs click the centre of a part given by Layout, so that
// HitTest finds the same part.
std::optional<UiActionError> TreeCore::Act(HWND h, const UiAction& a) {
  static const wchar_t* const verbs[] = {L"select", L"click", L"dblclick", L"rclick", L"check", L"expand", L"collapse"};
  if (std::none_of(std::begin(verbs), std::end(verbs), [&](const wchar_t* v) { return a.verb == v; })) return std::nullopt;
  const std::size_t most = a.verb == L"check" ? 2 : 1;
  if (a.args.empty() || a.args.size() > most)
    return UiActionError(L"\"" + a.verb + L"\" 需要一个项" + (most == 2 ? L"和 0 或 1" : L""));
  std::wstring error;
  TreeNode* n = Resolve(a.args[0], error);
  if (!n) return error;
  const HTREEITEM item = n->handle;
  const std::vector<TreeNode*> rows = VisibleRows();
  auto row = std::find(rows.begin(), rows.end(), n);
  if (row == rows.end()) return UiActionError(L"项 " + Quote(a.args[0]) + L" 在未展开的项之下，请先展开");
  const Geometry g = Layout(h, *n, static_cast<int>(row - rows.begin()));
  if (a.verb == L"select" || a.verb == L"click") {
    ClickAt(h, Centre(g.label));
  } else if (a.verb == L"dblclick") {
    ClickAt(h, Centre(g.label), false, true);
  } else if (a.verb == L"rclick") {
    ClickAt(h, Centre(g.label), true);
  } else if (a.verb == L"expand" || a.verb == L"collapse") {
    if (n->children.empty()) return UiActionError(L"项 " + Quote(a.args[0]) + L" 没有子项");
    const bool want = a.verb == L"expand";
    // Leaves early because a click on the button toggles, and would undo a state that is already
    // right.
    if (((n->state & TVIS_EXPANDED) != 0) == want) return UiActionError();
    if (g.hasButton) ClickAt(h, Centre(g.button));
    else Expand(h, item, want ? TVE_EXPAND : TVE_COLLAPSE, true);  // the keyboard's + and -
  } else {  // check
    int want = 1;
    if (a.args.size() == 2 && (!ParseCheckState(a.args[1], want) || want > 1)) return UiActionError(L"\"check\" 需要 0 或 1");
    if (!g.hasStateIcon) return UiActionError(L"项 " + Quote(a.args[0]) + L" 没有复选框");
    // State image 1 is a clear box and 2 a checked one, so subtracting 1 gives 0 or 1 to compare
    // with the argument.
    if (static_cast<int>(StateImage(n->state)) - 1 != want) {
      ClickAt(h, Centre(g.stateIcon));
      // The click may have led a handler to delete the item. That is not reported as an error; a
      // box that kept its old state is.
      n = Node(item);
      if (n && static_cast<int>(StateImage(n->state)) - 1 != want)
        return UiActionError(L"项 " + Quote(a.args[0]) + L" 的复选框没有改变");
    }
  }
  return UiActionError();
}

// Registers the window class during static initialisation, with one factory for the core and one
// for the wrapper object. CS_DBLCLKS is needed for WM_LBUTTONDBLCLK to arrive.
const SystemClassRegistration g_treeClass(
    L"SysTreeView32", [] { return std::make_unique<TreeCore>(); }, [] { return new CTreeCtrl; }, CS_DBLCLKS);

}  // namespace qzplat::wm
