#include "platform/mfc/button.h"

#include "platform/mfc/control_util.h"
#include "platform/mfc/gdi.h"
#include "platform/mfc/window_class.h"
#include "platform/mfc/window_manager.h"

namespace qzplat::wm {
namespace {

DWORD TypeOf(HWND h) {
  WindowRecord* r = Find(h);
  return r ? (r->style & BS_TYPEMASK) : 0;
}

bool IsCheckType(DWORD t) {
  return t == BS_CHECKBOX || t == BS_AUTOCHECKBOX || t == BS_3STATE || t == BS_AUTO3STATE || t == BS_RADIOBUTTON ||
         t == BS_AUTORADIOBUTTON;
}
bool IsRadio(DWORD t) { return t == BS_RADIOBUTTON || t == BS_AUTORADIOBUTTON; }

class ButtonCore final : public WindowCore {
 public:
  const wchar_t* Kind() const override { return L"button"; }

  bool DefProc(HWND h, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override {
    switch (message) {
      case BM_GETCHECK: result = IsCheckType(TypeOf(h)) ? check_ : 0; return true;
      case BM_SETCHECK: {
        const DWORD t = TypeOf(h);
        if (IsCheckType(t)) {
          UINT c = static_cast<UINT>(wParam);
          if (c == BST_INDETERMINATE && t != BS_3STATE && t != BS_AUTO3STATE) c = BST_CHECKED;
          if (c > BST_INDETERMINATE) c = BST_UNCHECKED;
          if (c != check_) ::InvalidateRect(h, nullptr, TRUE);
          check_ = c;
        }
        result = 0;
        return true;
      }
      case BM_GETSTATE: result = (IsCheckType(TypeOf(h)) ? check_ : 0) | (pushed_ ? BST_PUSHED : 0) | (::GetFocus() == h ? BST_FOCUS : 0); return true;
      case BM_SETSTATE: pushed_ = wParam != 0; result = 0; return true;
      case BM_SETSTYLE:
        if (WindowRecord* r = Find(h)) r->style = (r->style & ~0xFFFFu) | (static_cast<DWORD>(wParam) & 0xFFFF);
        result = 0;
        return true;
      case BM_SETIMAGE: {
        HANDLE& slot = wParam == IMAGE_ICON ? icon_ : bitmap_;
        result = reinterpret_cast<LRESULT>(slot);
        slot = reinterpret_cast<HANDLE>(lParam);
        return true;
      }
      case BM_GETIMAGE: result = reinterpret_cast<LRESULT>(wParam == IMAGE_ICON ? icon_ : bitmap_); return true;
      case BM_CLICK: Clicked(h); result = 0; return true;
      case WM_LBUTTONDOWN:
        if (TypeOf(h) == BS_GROUPBOX) return false;
        pushed_ = true;
        ::SetFocus(h);
        result = 0;
        return true;
      case WM_LBUTTONUP:
        if (!pushed_) return false;
        pushed_ = false;
        Clicked(h);
        result = 0;
        return true;
      case WM_LBUTTONDBLCLK: {
        const DWORD t = TypeOf(h);
        WindowRecord* r = Find(h);
        if (r && (IsRadio(t) || t == BS_OWNERDRAW || (r->style & BS_NOTIFY))) NotifyParent(h, BN_DOUBLECLICKED);
        else return DefProc(h, WM_LBUTTONDOWN, wParam, lParam, result);
        result = 0;
        return true;
      }
      case WM_GETDLGCODE: {
        const DWORD t = TypeOf(h);
        result = t == BS_DEFPUSHBUTTON ? DLGC_BUTTON | DLGC_DEFPUSHBUTTON
                 : t == BS_PUSHBUTTON  ? DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON
                 : IsRadio(t)          ? DLGC_BUTTON | DLGC_RADIOBUTTON
                 : t == BS_GROUPBOX    ? DLGC_STATIC
                                       : DLGC_BUTTON;
        return true;
      }
      case WM_SETFOCUS:
      case WM_KILLFOCUS:
        if (WindowRecord* r = Find(h); r && (r->style & BS_NOTIFY))
          NotifyParent(h, message == WM_SETFOCUS ? BN_SETFOCUS : BN_KILLFOCUS);
        return false;
      default: return false;
    }
  }

  void Describe(HWND h, UiDescription& out) const override {
    const DWORD t = TypeOf(h);
    if (t == BS_GROUPBOX) out.kind = L"group";
    else if (IsRadio(t)) out.kind = L"radio";
    else if (IsCheckType(t)) out.kind = L"checkbox";
    if (IsCheckType(t)) out.states.push_back(check_ == BST_CHECKED ? L"checked" : check_ == BST_INDETERMINATE ? L"indeterminate" : L"unchecked");
    if (t == BS_DEFPUSHBUTTON) out.states.push_back(L"default");
    for (HANDLE p : {bitmap_, icon_})
      if (p) out.states.push_back(L"picture " + Quote(DescribeGdiObject(p).source));
  }

  std::optional<UiActionError> Act(HWND h, const UiAction& a) override {
    const DWORD t = TypeOf(h);
    if (a.verb == L"click") {
      if (!a.args.empty()) return UiActionError(L"对按钮的 \"click\" 不带参数");
      if (t == BS_GROUPBOX) return UiActionError(L"分组框不能点击");
      const SIZE s = ClientSize(h);
      ClickAt(h, POINT{s.cx / 2, s.cy / 2});
      return UiActionError();
    }
    if (a.verb == L"check") {
      if (!IsCheckType(t)) return UiActionError(L"只有复选框和单选按钮可以 check");
      int want = 1;
      if (a.args.size() > 1 || (a.args.size() == 1 && !ParseCheckState(a.args[0], want)))
        return UiActionError(L"\"check\" 需要 0、1 或 2");
      // A user clicks until the box shows the state: at most twice (three states).
      for (int i = 0; i < 2 && ::IsWindow(h) && static_cast<int>(::SendMessage(h, BM_GETCHECK)) != want; ++i) {
        if (IsRadio(t) && want == 0) return UiActionError(L"单选按钮要通过选中同组的另一个来清除");
        const SIZE s = ClientSize(h);
        ClickAt(h, POINT{s.cx / 2, s.cy / 2});
        if (t == BS_CHECKBOX || t == BS_RADIOBUTTON || t == BS_3STATE) break;  // the parent decides
      }
      if (::IsWindow(h) && static_cast<int>(::SendMessage(h, BM_GETCHECK)) != want)
        return UiActionError(L"按钮没有变为状态 " + std::to_wstring(want));
      return UiActionError();
    }
    return std::nullopt;
  }

 private:
  // A click: an automatic button changes first, then the parent hears of it.
  void Clicked(HWND h) {
    const DWORD t = TypeOf(h);
    if (t == BS_GROUPBOX) return;
    if (t == BS_AUTOCHECKBOX) {
      ::SendMessage(h, BM_SETCHECK, check_ == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED);
    } else if (t == BS_AUTO3STATE) {
      ::SendMessage(h, BM_SETCHECK, (check_ + 1) % 3);
    } else if (t == BS_AUTORADIOBUTTON) {
      CheckInGroup(h);
    }
    if (::IsWindow(h)) NotifyParent(h, BN_CLICKED);
  }

  // Checks h and clears the other radio buttons of its group.
  static void CheckInGroup(HWND h) {
    const std::vector<HWND> siblings = Siblings(h);
    std::size_t at = 0;
    while (at < siblings.size() && siblings[at] != h) ++at;
    std::size_t first = at;
    while (first > 0) {
      WindowRecord* r = Find(siblings[first]);
      if (r && (r->style & WS_GROUP)) break;
      --first;
    }
    for (std::size_t i = first; i < siblings.size(); ++i) {
      WindowRecord* r = Find(siblings[i]);
      if (!r) continue;
      if (i > first && (r->style & WS_GROUP)) break;
      if (r->className != L"Button") continue;
      if (!IsRadio(r->style & BS_TYPEMASK)) continue;
      ::SendMessage(siblings[i], BM_SETCHECK, siblings[i] == h ? BST_CHECKED : BST_UNCHECKED);
    }
  }

  UINT check_ = BST_UNCHECKED;
  bool pushed_ = false;
  HANDLE bitmap_ = nullptr;
  HANDLE icon_ = nullptr;
};

const SystemClassRegistration g_buttonClass(
    L"Button", [] { return std::make_unique<ButtonCore>(); }, [] { return new CButton; }, CS_DBLCLKS);

}  // namespace
}  // namespace qzplat::wm

IMPLEMENT_DYNCREATE(CButton, CWnd)

BOOL CButton::Create(LPCTSTR caption, DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  return CWnd::Create(L"Button", caption, style, rect, parent, id);
}

int CButton::GetCheck() const { return static_cast<int>(SendMessage(BM_GETCHECK)); }
void CButton::SetCheck(int check) { SendMessage(BM_SETCHECK, static_cast<WPARAM>(check)); }
UINT CButton::GetState() const { return static_cast<UINT>(SendMessage(BM_GETSTATE)); }
void CButton::SetState(BOOL highlight) { SendMessage(BM_SETSTATE, highlight ? 1 : 0); }
UINT CButton::GetButtonStyle() const { return GetStyle() & 0xFFFF; }
void CButton::SetButtonStyle(UINT style, BOOL redraw) { SendMessage(BM_SETSTYLE, style, redraw); }

HBITMAP CButton::SetBitmap(HBITMAP bitmap) {
  return reinterpret_cast<HBITMAP>(SendMessage(BM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(bitmap)));
}
HBITMAP CButton::GetBitmap() const { return reinterpret_cast<HBITMAP>(SendMessage(BM_GETIMAGE, IMAGE_BITMAP)); }
HICON CButton::SetIcon(HICON icon) {
  return reinterpret_cast<HICON>(SendMessage(BM_SETIMAGE, IMAGE_ICON, reinterpret_cast<LPARAM>(icon)));
}
HICON CButton::GetIcon() const { return reinterpret_cast<HICON>(SendMessage(BM_GETIMAGE, IMAGE_ICON)); }
