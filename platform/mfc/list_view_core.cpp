#include "platform/mfc/list_view_core.h"

#include <algorithm>

#include "platform/mfc/control_util.h"
#include "platform/mfc/image_list.h"
#include "platform/mfc/list_ctrl.h"
#include "platform/mfc/window_class.h"
#include "platform/mfc/window_manager.h"

namespace qzplat::wm {
namespace {

UINT StateImage(UINT state) { return (state & LVIS_STATEIMAGEMASK) >> 12; }
bool Contains(const RECT& r, POINT p) { return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom; }

int IconHeight(HIMAGELIST list) {
  int cx = 0, cy = 0;
  return list && ImageList_GetIconSize(list, &cx, &cy) ? cy : 0;
}

}  // namespace

int ListViewCore::InsertColumn(int column, const ListColumn& c) {
  const int at = std::clamp(column, 0, static_cast<int>(columns.size()));
  columns.insert(columns.begin() + at, c);
  return at;
}

bool ListViewCore::DeleteColumn(int column) {
  if (column < 0 || column >= static_cast<int>(columns.size())) return false;
  columns.erase(columns.begin() + column);
  return true;
}

int ListViewCore::InsertRow(HWND h, int at, ListRow row) {
  at = std::clamp(at, 0, RowCount());
  if ((exStyle & LVS_EX_CHECKBOXES) && StateImage(row.state) == 0) row.state |= INDEXTOSTATEIMAGEMASK(1);
  if (row.texts.empty()) row.texts.emplace_back();
  rows.insert(rows.begin() + at, std::move(row));
  if (selectionMark >= at) ++selectionMark;
  ::InvalidateRect(h, nullptr, TRUE);
  NMLISTVIEW nm;
  nm.hdr.code = LVN_INSERTITEM;
  nm.iItem = at;
  NotifyParent(h, nm.hdr);
  return at;
}

bool ListViewCore::DeleteRow(HWND h, int at) {
  if (!Valid(at)) return false;
  NMLISTVIEW nm;
  nm.hdr.code = LVN_DELETEITEM;
  nm.iItem = at;
  nm.lParam = rows[static_cast<std::size_t>(at)].lParam;
  NotifyParent(h, nm.hdr);
  if (!::IsWindow(h) || !Valid(at)) return true;
  rows.erase(rows.begin() + at);
  if (selectionMark == at) selectionMark = -1;
  else if (selectionMark > at) --selectionMark;
  ::InvalidateRect(h, nullptr, TRUE);
  return true;
}

void ListViewCore::DeleteAll(HWND h) {
  NMLISTVIEW nm;
  nm.hdr.code = LVN_DELETEALLITEMS;
  nm.iItem = -1;
  // A non-zero answer spares the parent one LVN_DELETEITEM per row.
  const bool quiet = NotifyParent(h, nm.hdr) != 0;
  if (!quiet)
    for (int i = 0; i < RowCount() && ::IsWindow(h); ++i) {
      NMLISTVIEW one;
      one.hdr.code = LVN_DELETEITEM;
      one.iItem = i;
      one.lParam = rows[static_cast<std::size_t>(i)].lParam;
      NotifyParent(h, one.hdr);
    }
  rows.clear();
  selectionMark = -1;
  ::InvalidateRect(h, nullptr, TRUE);
}

bool ListViewCore::ChangeState(HWND h, int item, UINT state, UINT mask) {
  if (item != -1 && !Valid(item)) return false;
  WindowRecord* rec = Find(h);
  const bool single = rec && (rec->style & LVS_SINGLESEL);
  std::vector<std::pair<int, UINT>> changes;
  for (int i = 0; i < RowCount(); ++i) {
    const UINT old = rows[static_cast<std::size_t>(i)].state;
    UINT now = old;
    if (item == -1 || i == item) {
      now = (old & ~mask) | (state & mask);
    } else {
      // One row has the focus, and a single-selection list one selected row.
      if ((mask & state & LVIS_FOCUSED)) now &= ~LVIS_FOCUSED;
      if (single && (mask & state & LVIS_SELECTED)) now &= ~LVIS_SELECTED;
    }
    if (now != old) changes.emplace_back(i, now);
  }
  bool all = true;
  for (auto [i, now] : changes) {
    if (!Valid(i) || !::IsWindow(h)) break;
    const UINT old = rows[static_cast<std::size_t>(i)].state;
    NMLISTVIEW nm;
    nm.hdr.code = LVN_ITEMCHANGING;
    nm.iItem = i;
    nm.uOldState = old;
    nm.uNewState = now;
    nm.uChanged = LVIF_STATE;
    nm.lParam = rows[static_cast<std::size_t>(i)].lParam;
    if (NotifyParent(h, nm.hdr) != 0) {
      all = false;
      continue;
    }
    if (!::IsWindow(h) || !Valid(i)) break;
    rows[static_cast<std::size_t>(i)].state = now;
    ::InvalidateRect(h, nullptr, TRUE);
    nm.hdr.code = LVN_ITEMCHANGED;
    NotifyParent(h, nm.hdr);
  }
  return all;
}

std::wstring ListViewCore::Text(int item, int column) const {
  if (!Valid(item) || column < 0) return {};
  const auto& texts = rows[static_cast<std::size_t>(item)].texts;
  return column < static_cast<int>(texts.size()) ? texts[static_cast<std::size_t>(column)] : std::wstring();
}

bool ListViewCore::SetText(HWND h, int item, int column, const std::wstring& text) {
  if (!Valid(item) || column < 0 || (column > 0 && column >= static_cast<int>(columns.size()))) return false;
  auto& texts = rows[static_cast<std::size_t>(item)].texts;
  if (static_cast<int>(texts.size()) <= column) texts.resize(static_cast<std::size_t>(column) + 1);
  texts[static_cast<std::size_t>(column)] = text;
  ::InvalidateRect(h, nullptr, TRUE);
  return true;
}

void ListViewCore::SetExtendedStyle(DWORD style) {
  const bool checkboxesOn = (style & LVS_EX_CHECKBOXES) && !(exStyle & LVS_EX_CHECKBOXES);
  exStyle = style;
  if (checkboxesOn)
    for (ListRow& r : rows)
      if (StateImage(r.state) == 0) r.state |= INDEXTOSTATEIMAGEMASK(1);
}

int ListViewCore::RowHeight() const {
  return std::max({16, IconHeight(smallImages), IconHeight(stateImages)});
}

int ListViewCore::HeaderHeight(HWND h) const {
  WindowRecord* r = Find(h);
  if (!r || (r->style & LVS_TYPEMASK) != LVS_REPORT || (r->style & LVS_NOCOLUMNHEADER) || columns.empty()) return 0;
  return 20;
}

int ListViewCore::ColumnLeft(int column) const {
  int x = 0;
  for (int c = 0; c < column && c < static_cast<int>(columns.size()); ++c) x += columns[static_cast<std::size_t>(c)].width;
  return x;
}

bool ListViewCore::ItemRect(HWND h, int item, int column, int code, RECT& rect) const {
  if (!Valid(item)) return false;
  const int top = HeaderHeight(h) + item * RowHeight();
  const int bottom = top + RowHeight();
  const int count = std::max<int>(1, static_cast<int>(columns.size()));
  if (column < 0 || column >= count) return false;
  const int left = ColumnLeft(column);
  const int right = columns.empty() ? std::max<int>(ClientSize(h).cx, 100) : left + columns[static_cast<std::size_t>(column)].width;
  if (code == LVIR_BOUNDS && column == 0) {
    rect = RECT{0, top, columns.empty() ? right : ColumnLeft(count), bottom};
    return true;
  }
  int x = left;
  const ListRow& row = rows[static_cast<std::size_t>(item)];
  RECT stateIcon{x, top, x, bottom};
  if (column == 0 && StateImage(row.state) > 0 && ((exStyle & LVS_EX_CHECKBOXES) || stateImages)) {
    stateIcon = RECT{x + 2, top, x + 18, bottom};
    x += 18;
  }
  RECT icon{x, top, x, bottom};
  if (column == 0 && smallImages) {
    icon = RECT{x, top, x + 16, bottom};
    x += 16;
  }
  if (code == LVIR_ICON) rect = column == 0 && smallImages ? icon : stateIcon;
  else if (code == -1) rect = stateIcon;  // the check box
  else rect = RECT{x, top, std::max(x, right), bottom};
  return true;
}

int ListViewCore::HitTest(HWND h, POINT p, UINT& flags, int& subItem) const {
  flags = LVHT_NOWHERE;
  subItem = 0;
  const int header = HeaderHeight(h);
  if (p.y < header || p.x < 0) return -1;
  const int item = (p.y - header) / RowHeight();
  if (!Valid(item)) return -1;
  const int count = std::max<int>(1, static_cast<int>(columns.size()));
  for (int c = 0; c < count; ++c) {
    RECT cell;
    ItemRect(h, item, c, LVIR_LABEL, cell);
    RECT box, icon;
    ItemRect(h, item, c, -1, box);
    ItemRect(h, item, c, LVIR_ICON, icon);
    const int left = columns.empty() ? 0 : ColumnLeft(c);
    if (p.x < left || p.x >= cell.right) continue;
    subItem = c;
    if (c == 0 && Contains(box, p)) flags = LVHT_ONITEMSTATEICON;
    else if (c == 0 && smallImages && Contains(icon, p)) flags = LVHT_ONITEMICON;
    else flags = LVHT_ONITEMLABEL;
    return item;
  }
  return -1;
}

void ListViewCore::ClickRow(HWND h, POINT p, UINT message) {
  UINT flags = 0;
  int sub = 0;
  const int item = HitTest(h, p, flags, sub);
  if (message != WM_RBUTTONDOWN) ::SetFocus(h);
  if (!::IsWindow(h)) return;
  if (message == WM_LBUTTONDOWN && (flags & LVHT_ONITEMSTATEICON)) {
    // The check changes at once; the click is told afterwards.
    const UINT image = StateImage(rows[static_cast<std::size_t>(item)].state);
    ChangeState(h, item, INDEXTOSTATEIMAGEMASK(image == 2 ? 1u : 2u), LVIS_STATEIMAGEMASK);
  } else if (message != WM_LBUTTONDBLCLK && item >= 0) {
    ChangeState(h, -1, 0, LVIS_SELECTED);
    if (::IsWindow(h) && Valid(item)) ChangeState(h, item, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    selectionMark = item;
  } else if (message == WM_LBUTTONDOWN && item < 0) {
    ChangeState(h, -1, 0, LVIS_SELECTED);
  }
  if (!::IsWindow(h)) return;
  NMITEMACTIVATE nm;
  nm.hdr.code = message == WM_LBUTTONDOWN ? NM_CLICK : message == WM_LBUTTONDBLCLK ? NM_DBLCLK : NM_RCLICK;
  nm.iItem = item;
  nm.iSubItem = sub;
  nm.ptAction = p;
  const LRESULT handled = NotifyParent(h, nm.hdr);
  if (message == WM_RBUTTONDOWN && handled == 0 && ::IsWindow(h)) {
    POINT screen = p;
    ::ClientToScreen(h, &screen);
    Dispatch(h, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(h),
             MAKELPARAM(static_cast<UINT>(screen.x) & 0xFFFF, static_cast<UINT>(screen.y) & 0xFFFF));
  }
}

bool ListViewCore::DefProc(HWND h, UINT message, WPARAM, LPARAM lParam, LRESULT& result) {
  switch (message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
      ClickRow(h, POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}, message);
      result = 0;
      return true;
    case WM_GETDLGCODE: result = DLGC_WANTARROWS | DLGC_WANTCHARS; return true;
    default: return false;
  }
}

void ListViewCore::Describe(HWND, UiDescription& out) const {
  if (!columns.empty()) {
    std::wstring head = L"columns:";
    for (std::size_t c = 0; c < columns.size(); ++c) head += (c ? L" | " : L" ") + Quote(columns[c].text);
    out.lines.push_back(std::move(head));
  }
  for (int i = 0; i < RowCount(); ++i) {
    const ListRow& r = rows[static_cast<std::size_t>(i)];
    std::wstring line = L"#" + std::to_wstring(i) + L" ";
    const UINT image = StateImage(r.state);
    if (image == 1) line += L"[ ] ";
    else if (image == 2) line += L"[x] ";
    const std::size_t n = std::max<std::size_t>(1, columns.size());
    for (std::size_t c = 0; c < n; ++c) line += (c ? L" | " : L"") + Quote(Text(i, static_cast<int>(c)));
    if (r.lParam) line += L" data=" + std::to_wstring(r.lParam);
    if (r.state & LVIS_SELECTED) line += L" (selected)";
    out.lines.push_back(std::move(line));
  }
}

std::optional<UiActionError> ListViewCore::Act(HWND h, const UiAction& a) {
  static const wchar_t* const verbs[] = {L"select", L"click", L"dblclick", L"rclick", L"check"};
  if (std::none_of(std::begin(verbs), std::end(verbs), [&](const wchar_t* v) { return a.verb == v; })) return std::nullopt;
  if (a.args.empty() || a.args.size() > 2) return UiActionError(L"\"" + a.verb + L"\" 需要一行以及一列或一个状态");
  std::vector<std::wstring> firsts;
  for (int i = 0; i < RowCount(); ++i) firsts.push_back(Text(i, 0));
  const int item = FindByIndexOrText(firsts, a.args[0]);
  if (item < 0) return UiActionError(L"列表中没有行 " + Quote(a.args[0]));
  if (a.verb == L"check") {
    int want = 1;
    if (a.args.size() == 2 && (!ParseCheckState(a.args[1], want) || want > 1)) return UiActionError(L"\"check\" 需要 0 或 1");
    if (!(exStyle & LVS_EX_CHECKBOXES) && !stateImages) return UiActionError(L"列表没有复选框");
    if (static_cast<int>(StateImage(rows[static_cast<std::size_t>(item)].state)) - 1 == want) return UiActionError();
    RECT box;
    ItemRect(h, item, 0, -1, box);
    ClickAt(h, POINT{(box.left + box.right) / 2, (box.top + box.bottom) / 2});
    if (Valid(item) && static_cast<int>(StateImage(rows[static_cast<std::size_t>(item)].state)) - 1 != want)
      return UiActionError(L"第 " + std::to_wstring(item) + L" 行的复选框没有改变");
    return UiActionError();
  }
  int column = 0;
  if (a.args.size() == 2) {
    std::vector<std::wstring> heads;
    for (const ListColumn& c : columns) heads.push_back(c.text);
    column = FindByIndexOrText(heads, a.args[1]);
    if (column < 0) return UiActionError(L"列表中没有列 " + Quote(a.args[1]));
  }
  RECT cell;
  ItemRect(h, item, column, LVIR_LABEL, cell);
  const POINT at{(cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2};
  ClickAt(h, at, a.verb == L"rclick", a.verb == L"dblclick");
  return UiActionError();
}

const SystemClassRegistration g_listViewClass(
    L"SysListView32", [] { return std::make_unique<ListViewCore>(); }, [] { return new CListCtrl; }, CS_DBLCLKS);

}  // namespace qzplat::wm
