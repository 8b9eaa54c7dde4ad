/*
 * Implements the tab control: TabCore holds the tabs with the selected and the focused index, and
 * CTabCtrl turns its calls into TCM_ messages for it. Inserting and deleting shift both indices so
 * that they stay on the same tabs. A selection by message happens silently, whereas a mouse click
 * goes through UserSelect, which asks the parent first and tells it afterwards. Drawing positions,
 * hit tests and scripted choices share the rectangles from TabRect.
 */
#include "platform/mfc/tab_ctrl.h"

#include <algorithm>
#include <cwchar>
#include <vector>

#include "platform/mfc/control_util.h"
#include "platform/mfc/image_list.h"
#include "platform/mfc/window_class.h"
#include "platform/mfc/window_manager.h"

namespace qzplat::wm {
namespace {

// The tabs stand in one row of this height above the display area, which
// keeps a margin of kMargin inside the window.
constexpr int kStripHeight = 20;
// Applied on all four sides by TCM_ADJUSTRECT, in addition to the strip height at the top.
constexpr int kMargin = 4;

struct Tab {
  std::wstring text;
  int image = -1;
  LPARAM lParam = 0;
  DWORD state = 0;
};

class TabCore final : public WindowCore {
 public:
  const wchar_t* Kind() const override { return L"tab"; }

  bool DefProc(HWND h, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override {
    // Most messages carry the tab index in wParam; the cast brings -1 back from its unsigned form,
    // so Valid can reject it.
    const int i = static_cast<int>(wParam);
    switch (message) {
      case TCM_GETITEMCOUNT: result = static_cast<LRESULT>(tabs_.size()); return true;
      case TCM_INSERTITEMW: {
        const auto* item = reinterpret_cast<const TCITEMW*>(lParam);
        if (!item || i < 0) { result = -1; return true; }
        Tab t;
        if ((item->mask & TCIF_TEXT) && item->pszText) t.text = item->pszText;
        if (item->mask & TCIF_IMAGE) t.image = item->iImage;
        if (item->mask & TCIF_PARAM) t.lParam = item->lParam;
        // An index past the end appends: 99 with three tabs inserts at 3.
        const int at = std::min(i, Count());
        tabs_.insert(tabs_.begin() + at, t);
        if (cur_ < 0) cur_ = 0;  // the first tab is selected
        else if (cur_ >= at) ++cur_;
        // Like the selection, the focus follows its tab: focus 1 becomes 2 when a tab is inserted
        // at 0. With no focus yet (-1) nothing shifts here, and the next line puts it on the
        // selected tab.
        if (focus_ >= at) ++focus_;
        if (focus_ < 0) focus_ = cur_;
        ::InvalidateRect(h, nullptr, TRUE);
        result = at;
        return true;
      }
      case TCM_GETITEMW: {
        auto* item = reinterpret_cast<TCITEMW*>(lParam);
        if (!item || !Valid(i)) { result = FALSE; return true; }
        const Tab& t = tabs_[static_cast<std::size_t>(i)];
        // Text is copied only into a buffer the caller supplies, with room for at least the
        // terminator.
        if ((item->mask & TCIF_TEXT) && item->pszText && item->cchTextMax > 0) {
          // Cut to the caller's buffer, as the control does.
          const std::size_t n = std::min(t.text.size(), static_cast<std::size_t>(item->cchTextMax - 1));
          std::wmemcpy(item->pszText, t.text.c_str(), n);
          // The length was cut to leave room for this zero: with cchTextMax 4, "Hello" is returned
          // as "Hel".
          item->pszText[n] = 0;
        }
        if (item->mask & TCIF_IMAGE) item->iImage = t.image;
        if (item->mask & TCIF_PARAM) item->lParam = t.lParam;
        if (item->mask & TCIF_STATE) item->dwState = t.state & item->dwStateMask;
        result = TRUE;
        return true;
      }
      case TCM_SETITEMW: {
        const auto* item = reinterpret_cast<const TCITEMW*>(lParam);
        if (!item || !Valid(i)) { result = FALSE; return true; }
        Tab& t = tabs_[static_cast<std::size_t>(i)];
        if ((item->mask & TCIF_TEXT) && item->pszText) t.text = item->pszText;
        if (item->mask & TCIF_IMAGE) t.image = item->iImage;
        if (item->mask & TCIF_PARAM) t.lParam = item->lParam;
        // Changes only the bits named in the mask: state 5 with mask 3 and new bits 2 becomes (5 &
        // ~3) | 2 = 6.
        if (item->mask & TCIF_STATE) t.state = (t.state & ~item->dwStateMask) | (item->dwState & item->dwStateMask);
        result = TRUE;
        return true;
      }
      case TCM_DELETEITEM:
        if (!Valid(i)) { result = FALSE; return true; }
        tabs_.erase(tabs_.begin() + i);
        // Deleting the selected tab leaves no selection (-1) rather than choosing a neighbour.
        // Deleting an earlier one lowers the index: with 2 selected, deleting 0 gives 1.
        if (cur_ == i) cur_ = -1;
        else if (cur_ > i) --cur_;
        // Uses the selection already updated above, so this must come after it.
        if (focus_ == i) focus_ = cur_;
        else if (focus_ > i) --focus_;
        result = TRUE;
        return true;
      case TCM_DELETEALLITEMS: tabs_.clear(); cur_ = focus_ = -1; result = TRUE; return true;
      case TCM_GETCURSEL: result = cur_; return true;
      case TCM_SETCURSEL: {
        // The former selection is the result. An index out of range changes nothing and gives -1.
        // The parent gets no notification, so a caller that switches pages must do so itself.
        result = cur_;
        if (Valid(i)) cur_ = focus_ = i;
        else result = -1;
        ::InvalidateRect(h, nullptr, TRUE);
        return true;
      }
      case TCM_GETCURFOCUS: result = focus_; return true;
      case TCM_SETCURFOCUS: if (Valid(i)) focus_ = i; result = 0; return true;
      case TCM_GETITEMRECT: {
        auto* rect = reinterpret_cast<RECT*>(lParam);
        if (!rect || !Valid(i)) { result = FALSE; return true; }
        *rect = TabRect(i);
        result = TRUE;
        return true;
      }
      case TCM_ADJUSTRECT: {
        auto* rect = reinterpret_cast<RECT*>(lParam);
        if (rect) {
          // Turns the window's rectangle into the display area, or back again when wParam is
          // nonzero. With 0,0,200,100 the display area is 4,24,196,96, and the reverse call
          // restores the first values.
          const int sign = wParam ? -1 : 1;
          rect->left += sign * kMargin;
          rect->top += sign * (kStripHeight + kMargin);
          rect->right -= sign * kMargin;
          rect->bottom -= sign * kMargin;
        }
        result = 0;
        return true;
      }
      case WM_LBUTTONDOWN: {
        const POINT p{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        for (int k = 0; k < Count(); ++k) {
          const RECT r = TabRect(k);
          // The right and bottom edges are excluded, so a point on the border of two tabs belongs
          // to the right-hand one only.
          if (p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom) {
            UserSelect(h, k);
            break;
          }
        }
        result = 0;
        return true;
      }
      default: return false;
    }
  }

  void Describe(HWND, UiDescription& out) const override {
    for (int k = 0; k < Count(); ++k)
      out.lines.push_back(std::wstring(k == cur_ ? L"* " : L"  ") + L"#" + std::to_wstring(k) + L" " +
                          Quote(tabs_[static_cast<std::size_t>(k)].text));
  }

  std::optional<UiActionError> Act(HWND h, const UiAction& a) override {
    if (a.verb != L"choose") return std::nullopt;
    if (a.args.size() != 1) return UiActionError(L"\"choose\" 需要一个标签页");
    std::vector<std::wstring> texts;
    for (const Tab& t : tabs_) texts.push_back(t.text);
    const int k = FindByIndexOrText(texts, a.args[0]);
    if (k < 0) return UiActionError(L"标签控件中没有标签页 " + Quote(a.args[0]));
    const RECT r = TabRect(k);
    // Aims at the middle of the tab, so the choice runs through a click rather than setting the
    // index directly, and the parent can still refuse it.
    ClickAt(h, POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2});
    return UiActionError();
  }

 private:
  int Count() const { return static_cast<int>(tabs_.size()); }
  bool Valid(int i) const { return i >= 0 && i < Count(); }

  // The index must be valid, as the text is read unchecked. Tabs lie side by side from x = 2, each
  // as wide as its text plus 12: text widths 30 and 40 give 2..44 and 44..96.
  RECT TabRect(int i) const {
    int x = 2;
    for (int k = 0; k < i; ++k) x += TextWidth(tabs_[static_cast<std::size_t>(k)].text) + 12;
    return RECT{x, 2, x + TextWidth(tabs_[static_cast<std::size_t>(i)].text) + 12, kStripHeight};
  }

  void UserSelect(HWND h, int k) {
    ::SetFocus(h);
    // A click on the current tab moves only the keyboard focus and sends no notification.
    if (k == cur_) return;
    NMHDR changing;
    changing.code = TCN_SELCHANGING;
    if (NotifyParent(h, changing) != 0) return;  // the parent keeps the old tab
    // The parent's handler may have destroyed the window, after which the members must not be
    // touched.
    if (!::IsWindow(h)) return;
    // Set between the two notifications, so a handler that reads the selection sees the old tab
    // during TCN_SELCHANGING and the new one during TCN_SELCHANGE.
    cur_ = focus_ = k;
    ::InvalidateRect(h, nullptr, TRUE);
    NMHDR changed;
    changed.code = TCN_SELCHANGE;
    NotifyParent(h, changed);
  }

  std::vector<Tab> tabs_;
  // Selected tab, or -1 for none; below Count() otherwise.
  int cur_ = -1;
  // Tab with the focus, or -1; TCM_SETCURFOCUS can move it away from the selected tab.
  int focus_ = -1;
};

const SystemClassRegistration g_tabClass(
    L"SysTabControl32", [] { return std::make_unique<TabCore>(); }, [] { return new CTabCtrl; });

}  // namespace
}  // namespace qzplat::wm

IMPLEMENT_DYNCREATE(CTabCtrl, CWnd)

BOOL CTabCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  return CWnd::Create(L"SysTabControl32", nullptr, style, rect, parent, id);
}

LONG CTabCtrl::InsertItem(int index, LPCTSTR text) { return InsertItem(TCIF_TEXT, index, text, 0, 0); }
LONG CTabCtrl::InsertItem(int index, LPCTSTR text, int image) { return InsertItem(TCIF_TEXT | TCIF_IMAGE, index, text, image, 0); }
LONG CTabCtrl::InsertItem(int index, TCITEM* item) {
  return static_cast<LONG>(SendMessage(TCM_INSERTITEMW, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(item)));
}
LONG CTabCtrl::InsertItem(UINT mask, int index, LPCTSTR text, int image, LPARAM lParam) {
  TCITEM item;
  item.mask = mask;
  // The const_cast only satisfies the shared structure, which is also used for reading;
  // TCM_INSERTITEMW copies the text into the tab and never writes to it.
  item.pszText = const_cast<LPTSTR>(text);
  // Set even when unused, since the mask tells the core which fields count; an image or lParam
  // without its bit is ignored.
  item.iImage = image;
  item.lParam = lParam;
  return InsertItem(index, &item);
}
BOOL CTabCtrl::GetItem(int index, TCITEM* item) const {
  return static_cast<BOOL>(SendMessage(TCM_GETITEMW, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(item)));
}
BOOL CTabCtrl::SetItem(int index, TCITEM* item) {
  return static_cast<BOOL>(SendMessage(TCM_SETITEMW, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(item)));
}
BOOL CTabCtrl::DeleteItem(int index) { return static_cast<BOOL>(SendMessage(TCM_DELETEITEM, static_cast<WPARAM>(index))); }
BOOL CTabCtrl::DeleteAllItems() { return static_cast<BOOL>(SendMessage(TCM_DELETEALLITEMS)); }
int CTabCtrl::GetItemCount() const { return static_cast<int>(SendMessage(TCM_GETITEMCOUNT)); }
int CTabCtrl::GetCurSel() const { return static_cast<int>(SendMessage(TCM_GETCURSEL)); }
int CTabCtrl::SetCurSel(int index) { return static_cast<int>(SendMessage(TCM_SETCURSEL, static_cast<WPARAM>(index))); }
int CTabCtrl::GetCurFocus() const { return static_cast<int>(SendMessage(TCM_GETCURFOCUS)); }
void CTabCtrl::SetCurFocus(int index) { SendMessage(TCM_SETCURFOCUS, static_cast<WPARAM>(index)); }
BOOL CTabCtrl::GetItemRect(int index, LPRECT rect) const {
  return static_cast<BOOL>(SendMessage(TCM_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(rect)));
}
void CTabCtrl::AdjustRect(BOOL larger, LPRECT rect) { SendMessage(TCM_ADJUSTRECT, larger, reinterpret_cast<LPARAM>(rect)); }
CImageList* CTabCtrl::SetImageList(CImageList*) { return nullptr; }
