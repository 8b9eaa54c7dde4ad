/*
 * Implements labels and pictures: StaticCore keeps one bitmap and one icon handle, and CStatic
 * reaches them through STM_ messages. On creation a picture style makes the core load the resource
 * whose number is the window's text. The SS_NOTIFY style decides whether the control takes part in
 * mouse input at all: hit testing, parent notifications and scripted clicks all check it.
 */
#include "platform/mfc/static_ctrl.h"

#include "platform/mfc/control_util.h"
#include "platform/mfc/gdi.h"
#include "platform/mfc/window_class.h"
#include "platform/mfc/window_manager.h"
#include "platform/text/crt.h"

namespace qzplat::wm {
namespace {

class StaticCore final : public WindowCore {
 public:
  const wchar_t* Kind() const override { return L"static"; }

  bool DefProc(HWND h, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override {
    switch (message) {
      // Returns false after loading, so the message still counts as not handled here.
      case WM_CREATE: LoadTemplatePicture(h); return false;
      case STM_SETIMAGE:
      case STM_SETICON: {
        // The two messages carry the new handle in different places: STM_SETICON in wParam,
        // STM_SETIMAGE in lParam, where wParam gives the picture type.
        HANDLE& slot = (message == STM_SETICON || wParam == IMAGE_ICON) ? icon_ : bitmap_;
        // The previous handle goes back to the caller and is not destroyed here.
        result = reinterpret_cast<LRESULT>(slot);
        slot = reinterpret_cast<HANDLE>(message == STM_SETICON ? wParam : static_cast<WPARAM>(lParam));
        ::InvalidateRect(h, nullptr, TRUE);
        return true;
      }
      case STM_GETIMAGE: result = reinterpret_cast<LRESULT>(wParam == IMAGE_ICON ? icon_ : bitmap_); return true;
      case STM_GETICON: result = reinterpret_cast<LRESULT>(icon_); return true;
      case WM_LBUTTONUP:
        if (WindowRecord* r = Find(h); r && (r->style & SS_NOTIFY)) NotifyParent(h, STN_CLICKED);
        return false;
      case WM_LBUTTONDBLCLK:
        if (WindowRecord* r = Find(h); r && (r->style & SS_NOTIFY)) NotifyParent(h, STN_DBLCLK);
        return false;
      case WM_GETDLGCODE: result = DLGC_STATIC; return true;
      case WM_NCHITTEST: {
        // Only a notifying static takes the mouse.
        WindowRecord* r = Find(h);
        // HTTRANSPARENT lets the mouse reach the window underneath.
        result = r && (r->style & SS_NOTIFY) ? HTCLIENT : HTTRANSPARENT;
        return true;
      }
      default: return false;
    }
  }

  void Describe(HWND, UiDescription& out) const override {
    for (HANDLE p : {bitmap_, icon_})
      if (p) out.states.push_back(L"picture " + Quote(DescribeGdiObject(p).source));
  }

  std::optional<UiActionError> Act(HWND h, const UiAction& a) override {
    if (a.verb == L"click" || a.verb == L"dblclick") {
      WindowRecord* r = Find(h);
      // Refuses a click that hit testing would never deliver. An accepted click ends in nullopt,
      // the same answer as for verbs this control does not treat.
      if (!r || !(r->style & SS_NOTIFY)) return UiActionError(L"此标签不接受点击");
    }
    return std::nullopt;
  }

 private:
  void LoadTemplatePicture(HWND h) {
    WindowRecord* r = Find(h);
    if (!r) return;
    // The types are numbers, not flags: SS_ICON (3) and SS_BITMAP (0xE) share a bit, so the whole
    // masked value must be compared.
    const DWORD type = r->style & SS_TYPEMASK;
    if (type != SS_ICON && type != SS_BITMAP) return;
    // Text "128" names resource 128; text that does not start with a number gives 0 and leaves the
    // control without a picture.
    const int id = _wtoi(r->text.c_str());
    if (id <= 0) return;
    HANDLE picture = LoadImageW(r->instance, MAKEINTRESOURCE(static_cast<unsigned>(id)),
                                type == SS_ICON ? IMAGE_ICON : IMAGE_BITMAP, 0, 0, 0);
    (type == SS_ICON ? icon_ : bitmap_) = picture;
    // The text was only the resource number, so it is removed and does not show as a caption.
    r->text.clear();
  }

  HANDLE bitmap_ = nullptr;
  HANDLE icon_ = nullptr;
};

const SystemClassRegistration g_staticClass(
    L"Static", [] { return std::make_unique<StaticCore>(); }, [] { return new CStatic; });

}  // namespace
}  // namespace qzplat::wm

IMPLEMENT_DYNCREATE(CStatic, CWnd)

BOOL CStatic::Create(LPCTSTR text, DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  return CWnd::Create(L"Static", text, style, rect, parent, id);
}

HBITMAP CStatic::SetBitmap(HBITMAP bitmap) {
  return reinterpret_cast<HBITMAP>(SendMessage(STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(bitmap)));
}
HBITMAP CStatic::GetBitmap() const { return reinterpret_cast<HBITMAP>(SendMessage(STM_GETIMAGE, IMAGE_BITMAP)); }
HICON CStatic::SetIcon(HICON icon) { return reinterpret_cast<HICON>(SendMessage(STM_SETICON, reinterpret_cast<WPARAM>(icon))); }
HICON CStatic::GetIcon() const { return reinterpret_cast<HICON>(SendMessage(STM_GETICON)); }
