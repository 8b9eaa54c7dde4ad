#include "platform/mfc/edit.h"

#include <algorithm>
#include <cwctype>

#include "platform/mfc/window_class.h"
#include "platform/mfc/window_manager.h"

namespace qzplat::wm {
namespace {

class EditCore final : public WindowCore {
 public:
  const wchar_t* Kind() const override { return L"edit"; }

  bool DefProc(HWND h, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override {
    WindowRecord* r = Find(h);
    if (!r) return false;
    switch (message) {
      case WM_SETTEXT: {
        std::wstring text = lParam ? reinterpret_cast<LPCWSTR>(lParam) : L"";
        if (limit_ && text.size() > limit_) text.resize(limit_);
        const bool changed = text != r->text;
        r->text = text;
        ++r->invalidations;
        selStart_ = selEnd_ = 0;
        // A multi-line edit stays silent on WM_SETTEXT, as on the target.
        if (changed && !(r->style & ES_MULTILINE)) NotifyParent(h, EN_CHANGE);
        result = TRUE;
        return true;
      }
      case EM_GETSEL:
        if (wParam) *reinterpret_cast<DWORD*>(wParam) = static_cast<DWORD>(selStart_);
        if (lParam) *reinterpret_cast<DWORD*>(lParam) = static_cast<DWORD>(selEnd_);
        result = MAKELONG(static_cast<UINT>(selStart_), static_cast<UINT>(selEnd_));
        return true;
      case EM_SETSEL: {
        const auto n = static_cast<long>(r->text.size());
        long s = static_cast<long>(static_cast<int>(wParam));
        long e = static_cast<long>(static_cast<int>(lParam));
        if (s < 0) { s = e = n; }  // -1 removes the selection
        if (e < 0 || e > n) e = n;
        s = std::min(s, n);
        selStart_ = std::min(s, e);
        selEnd_ = std::max(s, e);
        result = 0;
        return true;
      }
      case EM_REPLACESEL: {
        std::wstring text = r->text;
        const std::wstring insert = lParam ? reinterpret_cast<LPCWSTR>(lParam) : L"";
        const auto s = static_cast<std::size_t>(std::min<long>(selStart_, static_cast<long>(text.size())));
        const auto e = static_cast<std::size_t>(std::min<long>(selEnd_, static_cast<long>(text.size())));
        text.replace(s, e - s, insert);
        if (limit_ && text.size() > limit_) text.resize(limit_);
        const bool changed = text != r->text;
        r->text = text;
        selStart_ = selEnd_ = static_cast<long>(std::min(s + insert.size(), text.size()));
        if (changed) NotifyParent(h, EN_CHANGE);
        result = 0;
        return true;
      }
      case EM_LIMITTEXT: limit_ = static_cast<std::size_t>(wParam); result = 0; return true;
      case EM_GETLIMITTEXT: result = static_cast<LRESULT>(limit_ ? limit_ : 30000); return true;
      case EM_SETREADONLY:
        if (wParam) r->style |= ES_READONLY;
        else r->style &= ~ES_READONLY;
        result = TRUE;
        return true;
      case EM_GETLINECOUNT:
        result = 1 + static_cast<LRESULT>(std::count(r->text.begin(), r->text.end(), L'\n'));
        return true;
      case WM_LBUTTONDOWN: ::SetFocus(h); result = 0; return true;
      case WM_SETFOCUS: NotifyParent(h, EN_SETFOCUS); return false;
      case WM_KILLFOCUS: NotifyParent(h, EN_KILLFOCUS); return false;
      case WM_GETDLGCODE:
        result = DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS |
                 ((r->style & ES_MULTILINE) && (r->style & ES_WANTRETURN) ? DLGC_WANTALLKEYS : 0);
        return true;
      default: return false;
    }
  }

  void Describe(HWND h, UiDescription& out) const override {
    WindowRecord* r = Find(h);
    if (r && (r->style & ES_READONLY)) out.states.push_back(L"read-only");
    if (r && (r->style & ES_PASSWORD)) out.text = std::wstring(r->text.size(), L'*');
  }

  std::optional<UiActionError> Act(HWND h, const UiAction& a) override {
    if (a.verb != L"set") return std::nullopt;
    if (a.args.size() != 1) return UiActionError(L"\"set\" 需要一个文本");
    WindowRecord* r = Find(h);
    if (!r) return UiActionError(L"窗口不存在");
    if (r->style & ES_READONLY) return UiActionError(L"编辑框是只读的");
    const std::wstring& text = a.args[0];
    if ((r->style & ES_NUMBER) && !std::all_of(text.begin(), text.end(), [](wchar_t c) { return std::iswdigit(static_cast<wint_t>(c)) != 0; }))
      return UiActionError(L"编辑框只接受数字");
    if (!(r->style & ES_MULTILINE) && text.find(L'\n') != std::wstring::npos)
      return UiActionError(L"单行编辑框不接受换行");
    // The user clicks into the box, selects what is there and types.
    ::SetFocus(h);
    ::SendMessage(h, EM_SETSEL, 0, -1);
    if (limit_ && text.size() > limit_) {
      ::SendMessage(h, EM_REPLACESEL, 0, reinterpret_cast<LPARAM>(text.substr(0, limit_).c_str()));
      NotifyParent(h, EN_MAXTEXT);
    } else {
      ::SendMessage(h, EM_REPLACESEL, 0, reinterpret_cast<LPARAM>(text.c_str()));
    }
    return UiActionError();
  }

 private:
  long selStart_ = 0;
  long selEnd_ = 0;
  std::size_t limit_ = 0;
};

const SystemClassRegistration g_editClass(
    L"Edit", [] { return std::make_unique<EditCore>(); }, [] { return new CEdit; }, CS_DBLCLKS);

}  // namespace
}  // namespace qzplat::wm

IMPLEMENT_DYNCREATE(CEdit, CWnd)

BOOL CEdit::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  return CWnd::Create(L"Edit", nullptr, style, rect, parent, id);
}

void CEdit::SetSel(int start, int end, BOOL) { SendMessage(EM_SETSEL, static_cast<WPARAM>(start), end); }

void CEdit::GetSel(int& start, int& end) const {
  DWORD s = 0, e = 0;
  SendMessage(EM_GETSEL, reinterpret_cast<WPARAM>(&s), reinterpret_cast<LPARAM>(&e));
  start = static_cast<int>(s);
  end = static_cast<int>(e);
}

void CEdit::ReplaceSel(LPCTSTR text, BOOL canUndo) { SendMessage(EM_REPLACESEL, canUndo, reinterpret_cast<LPARAM>(text)); }
void CEdit::SetLimitText(UINT max) { SendMessage(EM_LIMITTEXT, max); }
UINT CEdit::GetLimitText() const { return static_cast<UINT>(SendMessage(EM_GETLIMITTEXT)); }
BOOL CEdit::SetReadOnly(BOOL readOnly) { return static_cast<BOOL>(SendMessage(EM_SETREADONLY, readOnly)); }
int CEdit::GetLineCount() const { return static_cast<int>(SendMessage(EM_GETLINECOUNT)); }
