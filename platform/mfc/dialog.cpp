#include "platform/mfc/dialog.h"

#include <cwchar>
#include <iostream>

#include "platform/afx_module/acad_frame.h"
#include "platform/afx_module/resource_handle.h"
#include "platform/mfc/gdi.h"
#include "platform/mfc/window_class.h"
#include "platform/mfc/window_manager.h"
#include "platform/res/module_resources.h"
#include "platform/text/encoding.h"
#include "platform/thread/ui_thread.h"
#include "platform/ui_driver/ui_driver.h"

using qzplat::wm::Find;
using qzplat::wm::WindowRecord;

namespace qzplat {
namespace {
thread_local std::wstring t_dialogError;

void Refuse(const std::wstring& why) {
  t_dialogError = why;
  std::cerr << "dialog: " << WideToUtf8(why) << std::endl;
}
}  // namespace

std::wstring LastDialogError() { return t_dialogError; }

namespace wm {
namespace {

// The dialog manager's default processing (the class "#32770").
class DialogCore final : public WindowCore {
 public:
  const wchar_t* Kind() const override { return L"dialog"; }

  bool DefProc(HWND h, UINT message, WPARAM wParam, LPARAM, LRESULT& result) override {
    switch (message) {
      case WM_CLOSE:
        // The close box of a dialog is its Cancel.
        ::SendMessage(h, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), reinterpret_cast<LPARAM>(::GetDlgItem(h, IDCANCEL)));
        result = 0;
        return true;
      case DM_GETDEFID: {
        UINT id = defId_;
        if (!id)
          if (WindowRecord* r = Find(h))
            for (HWND c : r->children)
              if (WindowRecord* cr = Find(c);
                  cr && cr->className == L"Button" && (cr->style & BS_TYPEMASK) == BS_DEFPUSHBUTTON) {
                id = static_cast<UINT>(cr->id);
                break;
              }
        result = id ? MAKELONG(id, DC_HASDEFID) : 0;
        return true;
      }
      case DM_SETDEFID: defId_ = static_cast<UINT>(wParam); result = TRUE; return true;
      case WM_CTLCOLORDLG: result = reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE)); return true;
      default: return false;
    }
  }

 private:
  UINT defId_ = 0;
};

const SystemClassRegistration g_dialogClass(kDialogClass, [] { return std::make_unique<DialogCore>(); }, nullptr,
                                            CS_SAVEBITS | CS_DBLCLKS);

// The first control that takes the focus in tab order.
HWND FirstTabStop(HWND dialog) {
  WindowRecord* r = Find(dialog);
  if (!r) return nullptr;
  for (HWND c : r->children)
    if (WindowRecord* cr = Find(c);
        cr && (cr->style & WS_TABSTOP) && (cr->style & WS_VISIBLE) && !(cr->style & WS_DISABLED))
      return c;
  return nullptr;
}

}  // namespace
}  // namespace wm
}  // namespace qzplat

IMPLEMENT_DYNAMIC(CDialog, CWnd)

BEGIN_MESSAGE_MAP(CDialog, CWnd)
  ON_MESSAGE(WM_INITDIALOG, &CDialog::HandleInitDialog)
  ON_COMMAND(IDOK, &CDialog::OnOK)
  ON_COMMAND(IDCANCEL, &CDialog::OnCancel)
END_MESSAGE_MAP()

CDialog::CDialog() = default;

CDialog::CDialog(UINT templateId, CWnd* parent) : m_nIDHelp(templateId), m_pParentWnd(parent) {}

CDialog::CDialog(LPCTSTR templateName, CWnd* parent) : m_lpszTemplateName(templateName), m_pParentWnd(parent) {
  if (IS_INTRESOURCE(templateName))
    m_nIDHelp = static_cast<UINT>(reinterpret_cast<std::uintptr_t>(templateName));
}

CDialog::~CDialog() = default;

CWnd* CDialog::DefaultOwner() { return acedGetAcadFrame(); }

namespace {

const qzplat::res::DialogTemplate* FindTemplate(UINT id, HINSTANCE preferred, HINSTANCE& from) {
  if (preferred)
    if (const qzplat::res::ResourceSet* set = qzplat::res::ResourcesOf(preferred))
      if (const qzplat::res::DialogTemplate* t = set->FindDialog(id)) {
        from = preferred;
        return t;
      }
  return qzplat::res::FindDialogTemplate(id, &from);
}

}  // namespace

bool CDialog::CreateFromTemplate(const qzplat::res::DialogTemplate& t, HINSTANCE instance, HWND owner, bool modal) {
  qzplat::t_dialogError.clear();
  // Dialog units follow the template's font: its height in pixels, and half that across.
  const int fontPixels = t.pointSize > 0 ? (t.pointSize * 4 + 1) / 3 : 16;
  baseY_ = fontPixels;
  baseX_ = (fontPixels + 1) / 2;
  for (const auto& item : t.items) {
    if (!qzplat::wm::FindClass(instance, item.className)) {
      qzplat::Refuse(L"dialog " + std::to_wstring(t.id) + L": the window class \"" + item.className +
                     L"\" of control " + std::to_wstring(item.id) + L" is not registered");
      return false;
    }
  }
  DWORD style = t.style;
  DWORD exStyle = t.exStyle;
  if (style & DS_MODALFRAME) exStyle |= WS_EX_DLGMODALFRAME;
  const bool visible = (style & WS_VISIBLE) != 0;
  style &= ~WS_VISIBLE;
  RECT client{0, 0, t.cx, t.cy};
  MapDialogRect(&client);
  const RECT in = qzplat::wm::NonClientInsets(style, exStyle);
  const int width = client.right + in.left + in.right;
  const int height = client.bottom + in.top + in.bottom;
  RECT at{t.x, t.y, t.x, t.y};
  MapDialogRect(&at);
  POINT origin{at.left, at.top};
  if (!(style & WS_CHILD) && !(style & DS_ABSALIGN) && owner) ::ClientToScreen(owner, &origin);
  modal_ = modal;
  const std::wstring cls = t.windowClass.empty() ? qzplat::wm::kDialogClass : t.windowClass;
  // The dialog's class and the controls' classes come from its module.
  if (!CWnd::CreateEx(exStyle, cls.c_str(), t.caption.c_str(), style, origin.x, origin.y, width, height, owner,
                      (style & WS_CHILD) ? reinterpret_cast<HMENU>(static_cast<std::uintptr_t>(0)) : nullptr)) {
    qzplat::Refuse(L"dialog " + std::to_wstring(t.id) + L": the window could not be made");
    return false;
  }
  HWND self = m_hWnd;
  if (WindowRecord* r = Find(self)) {
    r->instance = instance;
    r->modal = modal;
  }
  HFONT font = nullptr;
  if (t.pointSize > 0) {
    LOGFONTW lf;
    lf.lfHeight = -fontPixels;
    lf.lfWeight = FW_NORMAL;
    std::wcsncpy(lf.lfFaceName, t.fontName.c_str(), 31);
    font = ::CreateFontIndirectW(&lf);
    ::SendMessage(self, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  }
  for (const auto& item : t.items) {
    RECT r{item.x, item.y, item.x + item.cx, item.y + item.cy};
    MapDialogRect(&r);
    HWND c = ::CreateWindowExW(item.exStyle, item.className.c_str(), item.text.c_str(), item.style | WS_CHILD,
                               r.left, r.top, r.right - r.left, r.bottom - r.top, self,
                               reinterpret_cast<HMENU>(static_cast<std::intptr_t>(item.id)), instance, nullptr);
    if (!c) {
      qzplat::Refuse(L"dialog " + std::to_wstring(t.id) + L": control " + std::to_wstring(item.id) +
                     L" could not be made");
      ::DestroyWindow(self);
      return false;
    }
    if (font) ::SendMessage(c, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  }
  if (!::IsWindow(self)) return false;
  ::SendMessage(self, WM_INITDIALOG, reinterpret_cast<WPARAM>(qzplat::wm::FirstTabStop(self)), 0);
  if (!::IsWindow(self)) return false;
  if (style & DS_CENTER) CenterWindow();
  if (visible && !modal && continueModal_ == false) ShowWindow(SW_SHOW);
  return true;
}

LRESULT CDialog::HandleInitDialog(WPARAM wParam, LPARAM) {
  const BOOL setFocus = OnInitDialog();
  // TRUE asks the dialog manager to focus the first control.
  if (setFocus && wParam && ::IsWindow(reinterpret_cast<HWND>(wParam))) ::SetFocus(reinterpret_cast<HWND>(wParam));
  return setFocus;
}

BOOL CDialog::Create(UINT templateId, CWnd* parent) {
  if (m_hWnd) return FALSE;
  m_nIDHelp = templateId;
  m_pParentWnd = parent;
  HINSTANCE from = nullptr;
  const qzplat::res::DialogTemplate* t = FindTemplate(templateId, m_hTemplateInstance, from);
  if (!t) {
    qzplat::Refuse(L"dialog " + std::to_wstring(templateId) + L": no such dialog template");
    return FALSE;
  }
  return CreateFromTemplate(*t, from, parent ? parent->m_hWnd : nullptr, false) ? TRUE : FALSE;
}

BOOL CDialog::Create(LPCTSTR templateName, CWnd* parent) {
  if (!IS_INTRESOURCE(templateName)) {
    qzplat::Refuse(L"dialog templates are found by id");
    return FALSE;
  }
  return Create(static_cast<UINT>(reinterpret_cast<std::uintptr_t>(templateName)), parent);
}

INT_PTR CDialog::DoModal() {
  if (m_hWnd) return -1;
  HINSTANCE from = nullptr;
  const qzplat::res::DialogTemplate* t = FindTemplate(m_nIDHelp, m_hTemplateInstance, from);
  if (!t) {
    qzplat::Refuse(L"dialog " + std::to_wstring(m_nIDHelp) + L": no such dialog template");
    return -1;
  }
  CWnd* owner = m_pParentWnd ? m_pParentWnd->GetTopLevelParent() : DefaultOwner();
  HWND ownerHwnd = owner ? owner->m_hWnd : nullptr;
  // The owner takes no input while the dialog runs.
  const bool disabledOwner = ownerHwnd && ::IsWindowEnabled(ownerHwnd);
  if (disabledOwner) ::EnableWindow(ownerHwnd, FALSE);
  m_nModalResult = -1;
  continueModal_ = true;
  int result = -1;
  if (CreateFromTemplate(*t, from, ownerHwnd, true)) {
    if (ContinueModal()) {
      ShowWindow(SW_SHOW);
      qzplat::UiThread::Instance().Pump();
      const bool more = qzplat::UiDriver().RunModal(*this);
      if (ContinueModal() && ::IsWindow(m_hWnd)) {
        // The driver has nothing more to do: the user cancels.
        (void)more;
        ::SendMessage(m_hWnd, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), reinterpret_cast<LPARAM>(::GetDlgItem(m_hWnd, IDCANCEL)));
        if (ContinueModal()) EndModalLoop(IDCANCEL);
      }
    }
    result = m_nModalResult;
  }
  continueModal_ = false;
  if (disabledOwner && ::IsWindow(ownerHwnd)) ::EnableWindow(ownerHwnd, TRUE);
  if (m_hWnd) {
    ShowWindow(SW_HIDE);
    DestroyWindow();
  }
  modal_ = false;
  return result;
}

void CDialog::EndDialog(int result) {
  if (modal_ && continueModal_) {
    EndModalLoop(result);
    return;
  }
  m_nModalResult = result;
  if (m_hWnd) ShowWindow(SW_HIDE);
}

BOOL CDialog::OnInitDialog() {
  UpdateData(FALSE);
  return TRUE;
}

void CDialog::OnOK() {
  if (!UpdateData(TRUE)) return;  // the user was told what is wrong
  EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

BOOL CDialog::PreTranslateMessage(MSG* msg) {
  if (!msg || msg->message != WM_KEYDOWN || (GetStyle() & WS_CHILD)) return FALSE;
  if (msg->hwnd != m_hWnd && !::IsChild(m_hWnd, msg->hwnd)) return FALSE;
  if (msg->wParam == VK_ESCAPE) {
    HWND cancel = ::GetDlgItem(m_hWnd, IDCANCEL);
    if (cancel && !::IsWindowEnabled(cancel)) return TRUE;
    SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), reinterpret_cast<LPARAM>(cancel));
    return TRUE;
  }
  if (msg->wParam == VK_RETURN) {
    HWND focus = ::GetFocus();
    const UINT code = focus ? static_cast<UINT>(::SendMessage(focus, WM_GETDLGCODE, VK_RETURN, 0)) : 0;
    if (code & DLGC_WANTALLKEYS) return FALSE;  // a multi-line edit takes Enter itself
    UINT id = 0;
    if (code & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) id = static_cast<UINT>(::GetDlgCtrlID(focus));
    if (!id) {
      const DWORD def = GetDefID();
      id = HIWORD(def) == DC_HASDEFID ? LOWORD(def) : IDOK;
    }
    HWND button = ::GetDlgItem(m_hWnd, static_cast<int>(id));
    if (button && !::IsWindowEnabled(button)) return TRUE;
    SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(button));
    return TRUE;
  }
  return FALSE;
}

void CDialog::MapDialogRect(LPRECT rect) const {
  if (!rect) return;
  rect->left = rect->left * baseX_ / 4;
  rect->right = rect->right * baseX_ / 4;
  rect->top = rect->top * baseY_ / 8;
  rect->bottom = rect->bottom * baseY_ / 8;
}

void CDialog::SetDefID(UINT id) { SendMessage(DM_SETDEFID, id); }
DWORD CDialog::GetDefID() const { return static_cast<DWORD>(SendMessage(DM_GETDEFID)); }

void CDialog::GotoDlgCtrl(CWnd* control) {
  if (control) control->SetFocus();
}

void CDialog::NextDlgCtrl() const {}
void CDialog::PrevDlgCtrl() const {}
