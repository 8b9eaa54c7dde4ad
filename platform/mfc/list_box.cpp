#include "platform/mfc/list_box.h"

#include <cwchar>

#include "platform/mfc/control_util.h"
#include "platform/mfc/list_items.h"
#include "platform/mfc/window_class.h"
#include "platform/mfc/window_manager.h"

namespace qzplat::wm {
namespace {

bool IsMulti(const WindowRecord& r) { return (r.style & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL)) != 0; }

class ListBoxCore final : public WindowCore {
 public:
  const wchar_t* Kind() const override { return L"listbox"; }

  bool DefProc(HWND h, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override {
    WindowRecord* r = Find(h);
    if (!r) return false;
    auto text = [&] { return lParam ? std::wstring(reinterpret_cast<LPCWSTR>(lParam)) : std::wstring(); };
    const int i = static_cast<int>(wParam);
    switch (message) {
      case LB_GETCOUNT: result = items_.Count(); return true;
      case LB_GETCURSEL: result = IsMulti(*r) ? caret_ : cur_; return true;
      case LB_SETCURSEL:
        if (IsMulti(*r)) { result = LB_ERR; return true; }
        cur_ = items_.Valid(i) ? i : -1;
        ++r->invalidations;
        result = cur_ >= 0 ? cur_ : LB_ERR;
        return true;
      case LB_ADDSTRING: result = Added(items_.Add(text(), (r->style & LBS_SORT) != 0)); return true;
      case LB_INSERTSTRING: result = Added(items_.Insert(i, text())); return true;
      case LB_DELETESTRING:
        if (!items_.Remove(i)) { result = LB_ERR; return true; }
        if (cur_ == i) cur_ = -1;
        else if (cur_ > i) --cur_;
        result = items_.Count();
        return true;
      case LB_RESETCONTENT: items_.Clear(); cur_ = caret_ = -1; result = 0; return true;
      case LB_GETTEXT: {
        if (!items_.Valid(i) || !lParam) { result = LB_ERR; return true; }
        const std::wstring& t = items_.At(i).text;
        std::wmemcpy(reinterpret_cast<LPWSTR>(lParam), t.c_str(), t.size() + 1);
        result = static_cast<LRESULT>(t.size());
        return true;
      }
      case LB_GETTEXTLEN: result = items_.Valid(i) ? static_cast<LRESULT>(items_.At(i).text.size()) : LB_ERR; return true;
      case LB_FINDSTRING:
      case LB_FINDSTRINGEXACT: {
        const int f = items_.Find(i, text(), message == LB_FINDSTRINGEXACT);
        result = f >= 0 ? f : LB_ERR;
        return true;
      }
      case LB_SELECTSTRING: {
        const int f = items_.Find(i, text(), false);
        if (f >= 0 && !IsMulti(*r)) cur_ = f;
        result = f >= 0 ? f : LB_ERR;
        return true;
      }
      case LB_GETITEMDATA: result = items_.Valid(i) ? static_cast<LRESULT>(items_.At(i).data) : LB_ERR; return true;
      case LB_SETITEMDATA:
        if (!items_.Valid(i)) { result = LB_ERR; return true; }
        items_.At(i).data = static_cast<DWORD_PTR>(lParam);
        result = 0;
        return true;
      case LB_GETSEL: {
        const int at = static_cast<int>(wParam);
        if (!items_.Valid(at)) { result = LB_ERR; return true; }
        result = IsMulti(*r) ? (items_.At(at).selected ? 1 : 0) : (at == cur_ ? 1 : 0);
        return true;
      }
      case LB_SETSEL: {
        if (!IsMulti(*r)) { result = LB_ERR; return true; }
        const int at = static_cast<int>(lParam);
        if (at == -1) {
          for (int k = 0; k < items_.Count(); ++k) items_.At(k).selected = wParam != 0;
        } else if (items_.Valid(at)) {
          items_.At(at).selected = wParam != 0;
          caret_ = at;
        } else {
          result = LB_ERR;
          return true;
        }
        result = 0;
        return true;
      }
      case LB_GETSELCOUNT: {
        if (!IsMulti(*r)) { result = LB_ERR; return true; }
        int n = 0;
        for (int k = 0; k < items_.Count(); ++k) n += items_.At(k).selected ? 1 : 0;
        result = n;
        return true;
      }
      case LB_GETSELITEMS: {
        if (!IsMulti(*r)) { result = LB_ERR; return true; }
        auto* out = reinterpret_cast<int*>(lParam);
        int n = 0;
        for (int k = 0; k < items_.Count() && n < static_cast<int>(wParam); ++k)
          if (items_.At(k).selected) {
            if (out) out[n] = k;
            ++n;
          }
        result = n;
        return true;
      }
      case WM_LBUTTONDOWN: ::SetFocus(h); result = 0; return true;
      case WM_SETFOCUS:
      case WM_KILLFOCUS:
        if (r->style & LBS_NOTIFY) NotifyParent(h, message == WM_SETFOCUS ? LBN_SETFOCUS : LBN_KILLFOCUS);
        return false;
      default: return false;
    }
  }

  void Describe(HWND h, UiDescription& out) const override {
    WindowRecord* r = Find(h);
    const bool multi = r && IsMulti(*r);
    for (int i = 0; i < items_.Count(); ++i) {
      const bool sel = multi ? items_.At(i).selected : i == cur_;
      out.lines.push_back(std::wstring(sel ? L"* " : L"  ") + L"#" + std::to_wstring(i) + L" " + Quote(items_.At(i).text));
    }
  }

  std::optional<UiActionError> Act(HWND h, const UiAction& a) override {
    if (a.verb != L"choose" && a.verb != L"dblclick") return std::nullopt;
    if (a.args.size() != 1) return UiActionError(L"\"" + a.verb + L"\" 需要一个项");
    const int i = FindByIndexOrText(items_.Texts(), a.args[0]);
    if (i < 0) return UiActionError(L"列表框中没有项 " + Quote(a.args[0]));
    ::SetFocus(h);
    WindowRecord* r = Find(h);
    if (!r) return UiActionError();
    if (IsMulti(*r)) {
      items_.At(i).selected = a.verb == L"dblclick" ? true : !items_.At(i).selected;
      caret_ = i;
    } else {
      cur_ = i;
    }
    ++r->invalidations;
    if (r->style & LBS_NOTIFY) {
      NotifyParent(h, LBN_SELCHANGE);
      if (a.verb == L"dblclick" && ::IsWindow(h)) NotifyParent(h, LBN_DBLCLK);
    }
    return UiActionError();
  }

 private:
  LRESULT Added(int index) {
    if (cur_ >= index) ++cur_;
    return index;
  }

  ListItems items_;
  int cur_ = -1;
  int caret_ = -1;
};

const SystemClassRegistration g_listBoxClass(
    L"ListBox", [] { return std::make_unique<ListBoxCore>(); }, [] { return new CListBox; }, CS_DBLCLKS);

}  // namespace
}  // namespace qzplat::wm

IMPLEMENT_DYNCREATE(CListBox, CWnd)

BOOL CListBox::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  return CWnd::Create(L"ListBox", nullptr, style, rect, parent, id);
}

int CListBox::GetCount() const { return static_cast<int>(SendMessage(LB_GETCOUNT)); }
int CListBox::GetCurSel() const { return static_cast<int>(SendMessage(LB_GETCURSEL)); }
int CListBox::SetCurSel(int index) { return static_cast<int>(SendMessage(LB_SETCURSEL, static_cast<WPARAM>(index))); }
int CListBox::AddString(LPCTSTR text) { return static_cast<int>(SendMessage(LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text))); }
int CListBox::InsertString(int index, LPCTSTR text) {
  return static_cast<int>(SendMessage(LB_INSERTSTRING, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text)));
}
int CListBox::DeleteString(UINT index) { return static_cast<int>(SendMessage(LB_DELETESTRING, index)); }
void CListBox::ResetContent() { SendMessage(LB_RESETCONTENT); }
int CListBox::GetText(int index, LPTSTR buffer) const {
  return static_cast<int>(SendMessage(LB_GETTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(buffer)));
}
void CListBox::GetText(int index, CString& text) const {
  const int n = GetTextLen(index);
  if (n < 0) {
    text.Empty();
    return;
  }
  std::wstring buffer(static_cast<std::size_t>(n) + 1, L'\0');
  GetText(index, buffer.data());
  buffer.resize(static_cast<std::size_t>(n));
  text = CString(std::move(buffer));
}
int CListBox::GetTextLen(int index) const { return static_cast<int>(SendMessage(LB_GETTEXTLEN, static_cast<WPARAM>(index))); }
int CListBox::FindString(int startAfter, LPCTSTR prefix) const {
  return static_cast<int>(SendMessage(LB_FINDSTRING, static_cast<WPARAM>(startAfter), reinterpret_cast<LPARAM>(prefix)));
}
int CListBox::FindStringExact(int startAfter, LPCTSTR text) const {
  return static_cast<int>(SendMessage(LB_FINDSTRINGEXACT, static_cast<WPARAM>(startAfter), reinterpret_cast<LPARAM>(text)));
}
int CListBox::SelectString(int startAfter, LPCTSTR prefix) {
  return static_cast<int>(SendMessage(LB_SELECTSTRING, static_cast<WPARAM>(startAfter), reinterpret_cast<LPARAM>(prefix)));
}
DWORD_PTR CListBox::GetItemData(int index) const { return static_cast<DWORD_PTR>(SendMessage(LB_GETITEMDATA, static_cast<WPARAM>(index))); }
int CListBox::SetItemData(int index, DWORD_PTR data) {
  return static_cast<int>(SendMessage(LB_SETITEMDATA, static_cast<WPARAM>(index), static_cast<LPARAM>(data)));
}
int CListBox::GetSel(int index) const { return static_cast<int>(SendMessage(LB_GETSEL, static_cast<WPARAM>(index))); }
int CListBox::SetSel(int index, BOOL select) { return static_cast<int>(SendMessage(LB_SETSEL, select, index)); }
int CListBox::GetSelCount() const { return static_cast<int>(SendMessage(LB_GETSELCOUNT)); }
int CListBox::GetSelItems(int maxItems, LPINT items) const {
  return static_cast<int>(SendMessage(LB_GETSELITEMS, static_cast<WPARAM>(maxItems), reinterpret_cast<LPARAM>(items)));
}
