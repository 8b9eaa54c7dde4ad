#include "platform/mfc/list_ctrl.h"

#include <cwchar>

#include "platform/mfc/image_list.h"
#include "platform/mfc/list_view_core.h"
#include "platform/mfc/window_manager.h"

using qzplat::wm::CoreOf;
using qzplat::wm::ListViewCore;

IMPLEMENT_DYNCREATE(CListCtrl, CWnd)

namespace {
template <class F, class R>
R WithList(HWND h, R fallback, F f) {
  return qzplat::CallOnUiThread([&]() -> R {
    ListViewCore* core = CoreOf<ListViewCore>(h);
    return core ? f(*core) : fallback;
  });
}
}  // namespace

BOOL CListCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  return CWnd::Create(L"SysListView32", nullptr, style, rect, parent, id);
}

DWORD CListCtrl::GetExtendedStyle() const { return WithList(m_hWnd, DWORD{0}, [](ListViewCore& l) { return l.exStyle; }); }

DWORD CListCtrl::SetExtendedStyle(DWORD exStyle) {
  return WithList(m_hWnd, DWORD{0}, [&](ListViewCore& l) {
    const DWORD old = l.exStyle;
    l.SetExtendedStyle(exStyle);
    ::InvalidateRect(m_hWnd, nullptr, TRUE);
    return old;
  });
}

int CListCtrl::InsertColumn(int column, LPCTSTR heading, int format, int width, int) {
  return WithList(m_hWnd, -1, [&](ListViewCore& l) {
    qzplat::wm::ListColumn c;
    c.text = heading ? heading : L"";
    c.format = format;
    c.width = width < 0 ? qzplat::wm::TextWidth(c.text) + 12 : width;
    return l.InsertColumn(column, c);
  });
}

int CListCtrl::InsertColumn(int column, const LVCOLUMN* info) {
  if (!info) return -1;
  return InsertColumn(column, (info->mask & LVCF_TEXT) ? info->pszText : L"",
                      (info->mask & LVCF_FMT) ? info->fmt : LVCFMT_LEFT, (info->mask & LVCF_WIDTH) ? info->cx : -1);
}

BOOL CListCtrl::DeleteColumn(int column) {
  return WithList(m_hWnd, FALSE, [&](ListViewCore& l) { return l.DeleteColumn(column) ? TRUE : FALSE; });
}

int CListCtrl::GetColumnCount() const {
  return WithList(m_hWnd, 0, [](ListViewCore& l) { return static_cast<int>(l.columns.size()); });
}

int CListCtrl::GetColumnWidth(int column) const {
  return WithList(m_hWnd, 0, [&](ListViewCore& l) {
    return column >= 0 && column < static_cast<int>(l.columns.size()) ? l.columns[static_cast<std::size_t>(column)].width : 0;
  });
}

BOOL CListCtrl::SetColumnWidth(int column, int width) {
  return WithList(m_hWnd, FALSE, [&](ListViewCore& l) {
    if (column < 0 || column >= static_cast<int>(l.columns.size())) return FALSE;
    auto& c = l.columns[static_cast<std::size_t>(column)];
    if (width == LVSCW_AUTOSIZE || width == LVSCW_AUTOSIZE_USEHEADER) {
      int w = width == LVSCW_AUTOSIZE_USEHEADER ? qzplat::wm::TextWidth(c.text) : 0;
      for (int i = 0; i < l.RowCount(); ++i) w = std::max(w, qzplat::wm::TextWidth(l.Text(i, column)));
      width = w + 12;
    }
    c.width = width;
    return TRUE;
  });
}

BOOL CListCtrl::GetColumn(int column, LVCOLUMN* info) const {
  if (!info) return FALSE;
  return WithList(m_hWnd, FALSE, [&](ListViewCore& l) {
    if (column < 0 || column >= static_cast<int>(l.columns.size())) return FALSE;
    const auto& c = l.columns[static_cast<std::size_t>(column)];
    if (info->mask & LVCF_FMT) info->fmt = c.format;
    if (info->mask & LVCF_WIDTH) info->cx = c.width;
    if ((info->mask & LVCF_TEXT) && info->pszText && info->cchTextMax > 0) {
      const std::size_t n = std::min(c.text.size(), static_cast<std::size_t>(info->cchTextMax - 1));
      std::wmemcpy(info->pszText, c.text.c_str(), n);
      info->pszText[n] = 0;
    }
    if (info->mask & LVCF_SUBITEM) info->iSubItem = column;
    return TRUE;
  });
}

int CListCtrl::InsertItem(int item, LPCTSTR text) { return InsertItem(LVIF_TEXT, item, text, 0, 0, 0, 0); }
int CListCtrl::InsertItem(int item, LPCTSTR text, int image) {
  return InsertItem(LVIF_TEXT | LVIF_IMAGE, item, text, 0, 0, image, 0);
}

int CListCtrl::InsertItem(const LVITEM* item) {
  if (!item) return -1;
  return InsertItem(item->mask, item->iItem, item->pszText, item->state, item->stateMask, item->iImage, item->lParam);
}

int CListCtrl::InsertItem(UINT mask, int item, LPCTSTR text, UINT state, UINT stateMask, int image, LPARAM lParam) {
  return WithList(m_hWnd, -1, [&](ListViewCore& l) {
    qzplat::wm::ListRow row;
    row.texts.emplace_back((mask & LVIF_TEXT) && text ? text : L"");
    if (mask & LVIF_IMAGE) row.image = image;
    if (mask & LVIF_STATE) row.state = state & stateMask;
    if (mask & LVIF_PARAM) row.lParam = lParam;
    return l.InsertRow(m_hWnd, item, std::move(row));
  });
}

BOOL CListCtrl::DeleteItem(int item) {
  return WithList(m_hWnd, FALSE, [&](ListViewCore& l) { return l.DeleteRow(m_hWnd, item) ? TRUE : FALSE; });
}

BOOL CListCtrl::DeleteAllItems() {
  return WithList(m_hWnd, FALSE, [&](ListViewCore& l) {
    l.DeleteAll(m_hWnd);
    return TRUE;
  });
}

int CListCtrl::GetItemCount() const { return WithList(m_hWnd, 0, [](ListViewCore& l) { return l.RowCount(); }); }

BOOL CListCtrl::SetItemText(int item, int subItem, LPCTSTR text) {
  return WithList(m_hWnd, FALSE, [&](ListViewCore& l) { return l.SetText(m_hWnd, item, subItem, text ? text : L"") ? TRUE : FALSE; });
}

CString CListCtrl::GetItemText(int item, int subItem) const {
  return WithList(m_hWnd, CString(), [&](ListViewCore& l) { return CString(l.Text(item, subItem)); });
}

int CListCtrl::GetItemText(int item, int subItem, LPTSTR buffer, int length) const {
  if (!buffer || length <= 0) return 0;
  const CString text = GetItemText(item, subItem);
  const int n = std::min(text.GetLength(), length - 1);
  std::wmemcpy(buffer, text.GetString(), static_cast<std::size_t>(n));
  buffer[n] = 0;
  return n;
}

BOOL CListCtrl::SetItemData(int item, DWORD_PTR data) {
  return WithList(m_hWnd, FALSE, [&](ListViewCore& l) {
    if (!l.Valid(item)) return FALSE;
    l.rows[static_cast<std::size_t>(item)].lParam = static_cast<LPARAM>(data);
    return TRUE;
  });
}

DWORD_PTR CListCtrl::GetItemData(int item) const {
  return WithList(m_hWnd, DWORD_PTR{0}, [&](ListViewCore& l) {
    return l.Valid(item) ? static_cast<DWORD_PTR>(l.rows[static_cast<std::size_t>(item)].lParam) : DWORD_PTR{0};
  });
}

BOOL CListCtrl::GetItem(LVITEM* item) const {
  if (!item) return FALSE;
  return WithList(m_hWnd, FALSE, [&](ListViewCore& l) {
    if (!l.Valid(item->iItem)) return FALSE;
    const auto& row = l.rows[static_cast<std::size_t>(item->iItem)];
    if ((item->mask & LVIF_TEXT) && item->pszText && item->cchTextMax > 0) {
      const std::wstring t = l.Text(item->iItem, item->iSubItem);
      const std::size_t n = std::min(t.size(), static_cast<std::size_t>(item->cchTextMax - 1));
      std::wmemcpy(item->pszText, t.c_str(), n);
      item->pszText[n] = 0;
    }
    if (item->mask & LVIF_IMAGE) item->iImage = row.image;
    if (item->mask & LVIF_STATE) item->state = row.state & item->stateMask;
    if (item->mask & LVIF_PARAM) item->lParam = row.lParam;
    return TRUE;
  });
}

BOOL CListCtrl::SetItem(const LVITEM* item) {
  if (!item) return FALSE;
  return SetItem(item->iItem, item->iSubItem, item->mask, item->pszText, item->iImage, item->state, item->stateMask,
                 item->lParam);
}

BOOL CListCtrl::SetItem(int item, int subItem, UINT mask, LPCTSTR text, int image, UINT state, UINT stateMask,
                        LPARAM lParam) {
  return WithList(m_hWnd, FALSE, [&](ListViewCore& l) {
    if (!l.Valid(item)) return FALSE;
    if ((mask & LVIF_TEXT) && !l.SetText(m_hWnd, item, subItem, text ? text : L"")) return FALSE;
    if (mask & LVIF_IMAGE) l.rows[static_cast<std::size_t>(item)].image = image;
    if (mask & LVIF_PARAM) l.rows[static_cast<std::size_t>(item)].lParam = lParam;
    if (mask & LVIF_STATE) return l.ChangeState(m_hWnd, item, state, stateMask) ? TRUE : FALSE;
    return TRUE;
  });
}

UINT CListCtrl::GetItemState(int item, UINT mask) const {
  return WithList(m_hWnd, 0u, [&](ListViewCore& l) {
    return l.Valid(item) ? (l.rows[static_cast<std::size_t>(item)].state & mask) : 0u;
  });
}

BOOL CListCtrl::SetItemState(int item, UINT state, UINT mask) {
  return WithList(m_hWnd, FALSE, [&](ListViewCore& l) { return l.ChangeState(m_hWnd, item, state, mask) ? TRUE : FALSE; });
}

BOOL CListCtrl::GetCheck(int item) const {
  const UINT state = GetItemState(item, LVIS_STATEIMAGEMASK);
  return static_cast<BOOL>((state >> 12) - 1);
}

BOOL CListCtrl::SetCheck(int item, BOOL check) {
  return SetItemState(item, INDEXTOSTATEIMAGEMASK(check ? 2u : 1u), LVIS_STATEIMAGEMASK);
}

int CListCtrl::GetNextItem(int start, int flags) const {
  return WithList(m_hWnd, -1, [&](ListViewCore& l) {
    for (int i = start + 1; i < l.RowCount(); ++i) {
      const UINT s = l.rows[static_cast<std::size_t>(i)].state;
      if ((flags & LVNI_SELECTED) && !(s & LVIS_SELECTED)) continue;
      if ((flags & LVNI_FOCUSED) && !(s & LVIS_FOCUSED)) continue;
      return i;
    }
    return -1;
  });
}

int CListCtrl::GetSelectedCount() const {
  return WithList(m_hWnd, 0, [](ListViewCore& l) {
    int n = 0;
    for (const auto& r : l.rows) n += (r.state & LVIS_SELECTED) ? 1 : 0;
    return n;
  });
}

int CListCtrl::GetSelectionMark() const { return WithList(m_hWnd, -1, [](ListViewCore& l) { return l.selectionMark; }); }

int CListCtrl::SetSelectionMark(int item) {
  return WithList(m_hWnd, -1, [&](ListViewCore& l) {
    const int old = l.selectionMark;
    l.selectionMark = item;
    return old;
  });
}

POSITION CListCtrl::GetFirstSelectedItemPosition() const {
  const int first = GetNextItem(-1, LVNI_SELECTED);
  return first < 0 ? nullptr : reinterpret_cast<POSITION>(static_cast<std::uintptr_t>(first) + 1);
}

int CListCtrl::GetNextSelectedItem(POSITION& position) const {
  const int current = static_cast<int>(reinterpret_cast<std::uintptr_t>(position)) - 1;
  const int next = GetNextItem(current, LVNI_SELECTED);
  position = next < 0 ? nullptr : reinterpret_cast<POSITION>(static_cast<std::uintptr_t>(next) + 1);
  return current;
}

int CListCtrl::FindItem(LVFINDINFO* info, int start) const {
  if (!info) return -1;
  return WithList(m_hWnd, -1, [&](ListViewCore& l) {
    for (int i = start + 1; i < l.RowCount(); ++i) {
      if ((info->flags & LVFI_PARAM) && l.rows[static_cast<std::size_t>(i)].lParam == info->lParam) return i;
      if ((info->flags & LVFI_STRING) && info->psz) {
        const std::wstring t = l.Text(i, 0);
        const std::wstring want = info->psz;
        if ((info->flags & LVFI_PARTIAL) ? t.compare(0, want.size(), want) == 0 : t == want) return i;
      }
    }
    return -1;
  });
}

BOOL CListCtrl::EnsureVisible(int item, BOOL) {
  return WithList(m_hWnd, FALSE, [&](ListViewCore& l) { return l.Valid(item) ? TRUE : FALSE; });
}

int CListCtrl::HitTest(CPoint point, UINT* flags) const {
  return WithList(m_hWnd, -1, [&](ListViewCore& l) {
    UINT f = 0;
    int sub = 0;
    const int i = l.HitTest(m_hWnd, point, f, sub);
    if (flags) *flags = f;
    return i;
  });
}

int CListCtrl::HitTest(LVHITTESTINFO* info) const {
  if (!info) return -1;
  info->iItem = HitTest(CPoint(info->pt), &info->flags);
  return info->iItem;
}

int CListCtrl::SubItemHitTest(LVHITTESTINFO* info) const {
  if (!info) return -1;
  return WithList(m_hWnd, -1, [&](ListViewCore& l) {
    info->iItem = l.HitTest(m_hWnd, info->pt, info->flags, info->iSubItem);
    return info->iItem;
  });
}

BOOL CListCtrl::GetItemRect(int item, LPRECT rect, UINT code) const {
  if (!rect) return FALSE;
  return WithList(m_hWnd, FALSE, [&](ListViewCore& l) {
    return l.ItemRect(m_hWnd, item, 0, static_cast<int>(code), *rect) ? TRUE : FALSE;
  });
}

BOOL CListCtrl::GetSubItemRect(int item, int subItem, int area, CRect& rect) const {
  return WithList(m_hWnd, FALSE, [&](ListViewCore& l) {
    RECT r;
    if (!l.ItemRect(m_hWnd, item, subItem, area == LVIR_BOUNDS && subItem > 0 ? LVIR_LABEL : area, r)) return FALSE;
    rect = r;
    return TRUE;
  });
}

CImageList* CListCtrl::SetImageList(CImageList* list, int which) {
  HIMAGELIST handle = list ? list->GetSafeHandle() : nullptr;
  HIMAGELIST old = WithList(m_hWnd, HIMAGELIST{nullptr}, [&](ListViewCore& l) {
    HIMAGELIST& slot = which == LVSIL_STATE ? l.stateImages : which == LVSIL_SMALL ? l.smallImages : l.normalImages;
    HIMAGELIST previous = slot;
    slot = handle;
    ::InvalidateRect(m_hWnd, nullptr, TRUE);
    return previous;
  });
  return CImageList::FromHandle(old);
}

CImageList* CListCtrl::GetImageList(int which) const {
  return CImageList::FromHandle(WithList(m_hWnd, HIMAGELIST{nullptr}, [&](ListViewCore& l) {
    return which == LVSIL_STATE ? l.stateImages : which == LVSIL_SMALL ? l.smallImages : l.normalImages;
  }));
}
