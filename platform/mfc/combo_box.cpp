#include "platform/mfc/combo_box.h"

#include <cwchar>

#include "platform/mfc/control_util.h"
#include "platform/mfc/list_items.h"
#include "platform/mfc/window_class.h"
#include "platform/mfc/window_manager.h"

namespace qzplat::wm {
namespace {

class ComboCore final : public WindowCore {
 public:
  const wchar_t* Kind() const override { return L"combo"; }

  bool DefProc(HWND h, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override {
    WindowRecord* r = Find(h);
    if (!r) return false;
    const bool dropList = (r->style & 0x3) == CBS_DROPDOWNLIST;
    auto text = [&] { return lParam ? std::wstring(reinterpret_cast<LPCWSTR>(lParam)) : std::wstring(); };
    switch (message) {
      case CB_GETCOUNT: result = items_.Count(); return true;
      case CB_GETCURSEL: result = cur_; return true;
      case CB_SETCURSEL: {
        const int i = static_cast<int>(wParam);
        cur_ = items_.Valid(i) ? i : -1;
        r->text = cur_ >= 0 ? items_.At(cur_).text : std::wstring();
        ++r->invalidations;
        result = cur_ >= 0 ? cur_ : CB_ERR;
        return true;
      }
      case CB_ADDSTRING: result = Added(items_.Add(text(), (r->style & CBS_SORT) != 0)); return true;
      case CB_INSERTSTRING: result = Added(items_.Insert(static_cast<int>(wParam), text())); return true;
      case CB_DELETESTRING: {
        const int i = static_cast<int>(wParam);
        if (!items_.Remove(i)) { result = CB_ERR; return true; }
        if (cur_ == i) { cur_ = -1; if (dropList) r->text.clear(); }
        else if (cur_ > i) --cur_;
        result = items_.Count();
        return true;
      }
      case CB_RESETCONTENT:
        items_.Clear();
        cur_ = -1;
        r->text.clear();
        result = CB_OKAY;
        return true;
      case CB_GETLBTEXT: {
        const int i = static_cast<int>(wParam);
        if (!items_.Valid(i) || !lParam) { result = CB_ERR; return true; }
        const std::wstring& t = items_.At(i).text;
        std::wmemcpy(reinterpret_cast<LPWSTR>(lParam), t.c_str(), t.size() + 1);
        result = static_cast<LRESULT>(t.size());
        return true;
      }
      case CB_GETLBTEXTLEN: {
        const int i = static_cast<int>(wParam);
        result = items_.Valid(i) ? static_cast<LRESULT>(items_.At(i).text.size()) : CB_ERR;
        return true;
      }
      case CB_FINDSTRING:
      case CB_FINDSTRINGEXACT: {
        const int i = items_.Find(static_cast<int>(wParam), text(), message == CB_FINDSTRINGEXACT);
        result = i >= 0 ? i : CB_ERR;
        return true;
      }
      case CB_SELECTSTRING: {
        const int i = items_.Find(static_cast<int>(wParam), text(), false);
        if (i >= 0) DefProc(h, CB_SETCURSEL, static_cast<WPARAM>(i), 0, result);
        result = i >= 0 ? i : CB_ERR;
        return true;
      }
      case CB_GETITEMDATA: {
        const int i = static_cast<int>(wParam);
        result = items_.Valid(i) ? static_cast<LRESULT>(items_.At(i).data) : CB_ERR;
        return true;
      }
      case CB_SETITEMDATA: {
        const int i = static_cast<int>(wParam);
        if (!items_.Valid(i)) { result = CB_ERR; return true; }
        items_.At(i).data = static_cast<DWORD_PTR>(lParam);
        result = CB_OKAY;
        return true;
      }
      case CB_SETITEMHEIGHT: itemHeight_ = static_cast<int>(lParam); result = CB_OKAY; return true;
      case CB_GETITEMHEIGHT: result = itemHeight_; return true;
      case CB_SHOWDROPDOWN:
        if ((wParam != 0) != dropped_) {
          dropped_ = wParam != 0;
          NotifyParent(h, dropped_ ? CBN_DROPDOWN : CBN_CLOSEUP);
        }
        result = TRUE;
        return true;
      case CB_GETDROPPEDSTATE: result = dropped_ ? TRUE : FALSE; return true;
      case WM_SETTEXT:
        if (dropList) {
          // A drop-down list shows only its items: the text selects one.
          const int i = items_.Find(-1, text(), true);
          if (i < 0) { result = CB_ERR; return true; }
          DefProc(h, CB_SETCURSEL, static_cast<WPARAM>(i), 0, result);
          result = TRUE;
          return true;
        }
        r->text = text();
        cur_ = items_.Find(-1, r->text, true);
        result = TRUE;
        return true;
      case WM_LBUTTONDOWN: ::SetFocus(h); result = 0; return true;
      case WM_SETFOCUS: NotifyParent(h, CBN_SETFOCUS); return false;
      case WM_KILLFOCUS: NotifyParent(h, CBN_KILLFOCUS); return false;
      default: return false;
    }
  }

  void Describe(HWND h, UiDescription& out) const override {
    WindowRecord* r = Find(h);
    if (r && (r->style & 0x3) != CBS_DROPDOWNLIST) out.states.push_back(L"editable");
    for (int i = 0; i < items_.Count(); ++i)
      out.lines.push_back(std::wstring(i == cur_ ? L"* " : L"  ") + L"#" + std::to_wstring(i) + L" " + Quote(items_.At(i).text));
  }

  std::optional<UiActionError> Act(HWND h, const UiAction& a) override {
    WindowRecord* r = Find(h);
    if (!r) return UiActionError(L"窗口不存在");
    if (a.verb == L"choose") {
      if (a.args.size() != 1) return UiActionError(L"\"choose\" 需要一个项");
      const int i = FindByIndexOrText(items_.Texts(), a.args[0]);
      if (i < 0) return UiActionError(L"组合框中没有项 " + Quote(a.args[0]));
      // The user opens the list, picks the item and the list closes.
      ::SetFocus(h);
      ::SendMessage(h, CB_SHOWDROPDOWN, TRUE);
      LRESULT ignored = 0;
      if (::IsWindow(h)) DefProc(h, CB_SETCURSEL, static_cast<WPARAM>(i), 0, ignored);
      if (::IsWindow(h)) NotifyParent(h, CBN_SELCHANGE);
      if (::IsWindow(h)) ::SendMessage(h, CB_SHOWDROPDOWN, FALSE);
      if (::IsWindow(h)) NotifyParent(h, CBN_SELENDOK);
      return UiActionError();
    }
    if (a.verb == L"set") {
      if ((r->style & 0x3) == CBS_DROPDOWNLIST) return UiActionError(L"下拉列表不接受输入的文本，请选择一项");
      if (a.args.size() != 1) return UiActionError(L"\"set\" 需要一个文本");
      ::SetFocus(h);
      r = Find(h);
      if (!r) return UiActionError();
      r->text = a.args[0];
      cur_ = items_.Find(-1, r->text, true);
      NotifyParent(h, CBN_EDITUPDATE);
      if (::IsWindow(h)) NotifyParent(h, CBN_EDITCHANGE);
      return UiActionError();
    }
    return std::nullopt;
  }

 private:
  LRESULT Added(int index) {
    if (cur_ >= index) ++cur_;
    return index;
  }

  ListItems items_;
  int cur_ = -1;
  int itemHeight_ = 16;
  bool dropped_ = false;
};

const SystemClassRegistration g_comboClass(
    L"ComboBox", [] { return std::make_unique<ComboCore>(); }, [] { return new CComboBox; }, CS_DBLCLKS);

}  // namespace
}  // namespace qzplat::wm

IMPLEMENT_DYNCREATE(CComboBox, CWnd)

BOOL CComboBox::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  return CWnd::Create(L"ComboBox", nullptr, style, rect, parent, id);
}

int CComboBox::GetCount() const { return static_cast<int>(SendMessage(CB_GETCOUNT)); }
int CComboBox::GetCurSel() const { return static_cast<int>(SendMessage(CB_GETCURSEL)); }
int CComboBox::SetCurSel(int index) { return static_cast<int>(SendMessage(CB_SETCURSEL, static_cast<WPARAM>(index))); }
int CComboBox::AddString(LPCTSTR text) { return static_cast<int>(SendMessage(CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text))); }
int CComboBox::InsertString(int index, LPCTSTR text) {
  return static_cast<int>(SendMessage(CB_INSERTSTRING, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text)));
}
int CComboBox::DeleteString(UINT index) { return static_cast<int>(SendMessage(CB_DELETESTRING, index)); }
void CComboBox::ResetContent() { SendMessage(CB_RESETCONTENT); }
int CComboBox::GetLBText(int index, LPTSTR buffer) const {
  return static_cast<int>(SendMessage(CB_GETLBTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(buffer)));
}
void CComboBox::GetLBText(int index, CString& text) const {
  const int n = GetLBTextLen(index);
  if (n < 0) {
    text.Empty();
    return;
  }
  std::wstring buffer(static_cast<std::size_t>(n) + 1, L'\0');
  GetLBText(index, buffer.data());
  buffer.resize(static_cast<std::size_t>(n));
  text = CString(std::move(buffer));
}
int CComboBox::GetLBTextLen(int index) const { return static_cast<int>(SendMessage(CB_GETLBTEXTLEN, static_cast<WPARAM>(index))); }
int CComboBox::FindString(int startAfter, LPCTSTR prefix) const {
  return static_cast<int>(SendMessage(CB_FINDSTRING, static_cast<WPARAM>(startAfter), reinterpret_cast<LPARAM>(prefix)));
}
int CComboBox::FindStringExact(int startAfter, LPCTSTR text) const {
  return static_cast<int>(SendMessage(CB_FINDSTRINGEXACT, static_cast<WPARAM>(startAfter), reinterpret_cast<LPARAM>(text)));
}
int CComboBox::SelectString(int startAfter, LPCTSTR prefix) {
  return static_cast<int>(SendMessage(CB_SELECTSTRING, static_cast<WPARAM>(startAfter), reinterpret_cast<LPARAM>(prefix)));
}
DWORD_PTR CComboBox::GetItemData(int index) const { return static_cast<DWORD_PTR>(SendMessage(CB_GETITEMDATA, static_cast<WPARAM>(index))); }
int CComboBox::SetItemData(int index, DWORD_PTR data) {
  return static_cast<int>(SendMessage(CB_SETITEMDATA, static_cast<WPARAM>(index), static_cast<LPARAM>(data)));
}
int CComboBox::SetItemHeight(int index, UINT height) {
  return static_cast<int>(SendMessage(CB_SETITEMHEIGHT, static_cast<WPARAM>(index), height));
}
int CComboBox::GetItemHeight(int index) const { return static_cast<int>(SendMessage(CB_GETITEMHEIGHT, static_cast<WPARAM>(index))); }
void CComboBox::ShowDropDown(BOOL show) { SendMessage(CB_SHOWDROPDOWN, show); }
BOOL CComboBox::GetDroppedState() const { return static_cast<BOOL>(SendMessage(CB_GETDROPPEDSTATE)); }
