#include "platform/mfc/wnd.h"

#include <algorithm>
#include <vector>

#include "platform/mfc/window_manager.h"
#include "platform/text/crt.h"
#include "platform/ui_driver/ui_driver.h"

using qzplat::wm::Dispatch;
using qzplat::wm::Find;
using qzplat::wm::WindowRecord;

IMPLEMENT_DYNCREATE(CWnd, CCmdTarget)

const CWnd CWnd::wndTop(HWND_TOP);
const CWnd CWnd::wndBottom(HWND_BOTTOM);
const CWnd CWnd::wndTopMost(HWND_TOPMOST);
const CWnd CWnd::wndNoTopMost(HWND_NOTOPMOST);

static const qzplat::wm::SystemClassRegistration g_genericClass(
    qzplat::wm::kGenericClass, nullptr, nullptr, CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW);

BEGIN_MESSAGE_MAP(CWnd, CCmdTarget)
END_MESSAGE_MAP()

CWnd::CWnd() = default;

CWnd::CWnd(HWND hwnd) : m_hWnd(hwnd), wrapperOnly_(true) {}

CWnd::~CWnd() {
  if (wrapperOnly_ || !m_hWnd) return;
  HWND h = m_hWnd;
  OnUiThread([&] {
    if (WindowRecord* r = Find(h); r && r->object == this) {
      qzplat::wm::Destroy(h);
    }
  });
  // A window that outlives its object would dispatch to freed memory.
  OnUiThread([&] {
    if (WindowRecord* r = Find(h); r && r->object == this) r->object = nullptr;
  });
}

CWnd* CWnd::FromHandle(HWND hwnd) {
  WindowRecord* r = Find(hwnd);
  return r ? r->object : nullptr;
}

BOOL CWnd::SubclassWindow(HWND hwnd) {
  const bool ok = OnUiThread([&] { return qzplat::wm::Subclass(hwnd, this); });
  if (!ok) return FALSE;
  PreSubclassWindow();
  return TRUE;
}

BOOL CWnd::SubclassDlgItem(UINT id, CWnd* parent) {
  if (!parent) return FALSE;
  HWND h = ::GetDlgItem(parent->m_hWnd, static_cast<int>(id));
  return h ? SubclassWindow(h) : FALSE;
}

HWND CWnd::UnsubclassWindow() {
  HWND h = m_hWnd;
  return OnUiThread([&] { return qzplat::wm::Unsubclass(h); }) ? h : nullptr;
}

void CWnd::PreSubclassWindow() {}

// ------------------------------------------------------------ creation

BOOL CWnd::Create(LPCTSTR className, LPCTSTR windowName, DWORD style, const RECT& rect, CWnd* parent,
                  UINT id, LPVOID createParam) {
  return CreateEx(0, className, windowName, style | WS_CHILD, rect, parent, id, createParam);
}

BOOL CWnd::CreateEx(DWORD exStyle, LPCTSTR className, LPCTSTR windowName, DWORD style,
                    const RECT& rect, CWnd* parent, UINT id, LPVOID param) {
  return CreateEx(exStyle, className, windowName, style, rect.left, rect.top, rect.right - rect.left,
                  rect.bottom - rect.top, parent ? parent->m_hWnd : nullptr,
                  reinterpret_cast<HMENU>(static_cast<std::uintptr_t>(id)), param);
}

BOOL CWnd::CreateEx(DWORD exStyle, LPCTSTR className, LPCTSTR windowName, DWORD style, int x, int y,
                    int cx, int cy, HWND parent, HMENU idOrMenu, LPVOID param) {
  if (m_hWnd) return FALSE;
  CREATESTRUCTW cs;
  cs.dwExStyle = exStyle;
  cs.lpszClass = className;
  cs.lpszName = windowName;
  cs.style = static_cast<LONG>(style);
  cs.x = x;
  cs.y = y;
  cs.cx = cx;
  cs.cy = cy;
  cs.hwndParent = parent;
  cs.hMenu = idOrMenu;
  cs.lpCreateParams = param;
  if (!PreCreateWindow(cs)) return FALSE;
  return OnUiThread([&] {
    const std::wstring name =
        cs.lpszClass && !IS_INTRESOURCE(cs.lpszClass) ? cs.lpszClass : qzplat::wm::kGenericClass;
    const qzplat::wm::WindowClass* cls = qzplat::wm::FindClass(cs.hInstance, name);
    if (!cls) return FALSE;
    return qzplat::wm::CreateWindowFor(this, *cls, cs) ? TRUE : FALSE;
  });
}

BOOL CWnd::PreCreateWindow(CREATESTRUCT&) { return TRUE; }

BOOL CWnd::DestroyWindow() { return m_hWnd ? ::DestroyWindow(m_hWnd) : FALSE; }

void CWnd::PostNcDestroy() {}

// ------------------------------------------------------------ identity and text

int CWnd::GetDlgCtrlID() const { return ::GetDlgCtrlID(m_hWnd); }

int CWnd::SetDlgCtrlID(int id) { return static_cast<int>(::SetWindowLongPtrW(m_hWnd, GWL_ID, id)); }

void CWnd::SetWindowText(LPCTSTR text) { ::SetWindowTextW(m_hWnd, text); }

int CWnd::GetWindowText(LPTSTR buffer, int maxCount) const { return ::GetWindowTextW(m_hWnd, buffer, maxCount); }

void CWnd::GetWindowText(CString& text) const {
  const int n = GetWindowTextLength();
  std::wstring buffer(static_cast<std::size_t>(n) + 1, L'\0');
  const int got = ::GetWindowTextW(m_hWnd, buffer.data(), n + 1);
  buffer.resize(static_cast<std::size_t>(std::max(0, got)));
  text = CString(std::move(buffer));
}

int CWnd::GetWindowTextLength() const { return ::GetWindowTextLengthW(m_hWnd); }

CString CWnd::GetClassName() const {
  wchar_t buffer[256] = {0};
  ::GetClassNameW(m_hWnd, buffer, 256);
  return CString(buffer);
}

// ------------------------------------------------------------ visibility and state

BOOL CWnd::ShowWindow(int command) { return ::ShowWindow(m_hWnd, command); }
BOOL CWnd::IsWindowVisible() const { return ::IsWindowVisible(m_hWnd); }
BOOL CWnd::EnableWindow(BOOL enable) { return ::EnableWindow(m_hWnd, enable); }
BOOL CWnd::IsWindowEnabled() const { return ::IsWindowEnabled(m_hWnd); }
DWORD CWnd::GetStyle() const { return static_cast<DWORD>(::GetWindowLongPtrW(m_hWnd, GWL_STYLE)); }
DWORD CWnd::GetExStyle() const { return static_cast<DWORD>(::GetWindowLongPtrW(m_hWnd, GWL_EXSTYLE)); }

BOOL CWnd::ModifyStyle(DWORD remove, DWORD add, UINT swpFlags) {
  const DWORD old = GetStyle();
  const DWORD now = (old & ~remove) | add;
  if (old == now) return FALSE;
  ::SetWindowLongPtrW(m_hWnd, GWL_STYLE, static_cast<LONG_PTR>(static_cast<LONG>(now)));
  if (swpFlags) SetWindowPos(nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | swpFlags);
  return TRUE;
}

BOOL CWnd::ModifyStyleEx(DWORD remove, DWORD add, UINT swpFlags) {
  const DWORD old = GetExStyle();
  const DWORD now = (old & ~remove) | add;
  if (old == now) return FALSE;
  ::SetWindowLongPtrW(m_hWnd, GWL_EXSTYLE, static_cast<LONG_PTR>(now));
  if (swpFlags) SetWindowPos(nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | swpFlags);
  return TRUE;
}

// ------------------------------------------------------------ position and size

BOOL CWnd::SetWindowPos(const CWnd* insertAfter, int x, int y, int cx, int cy, UINT flags) {
  return ::SetWindowPos(m_hWnd, insertAfter ? insertAfter->m_hWnd : nullptr, x, y, cx, cy, flags);
}

void CWnd::MoveWindow(int x, int y, int width, int height, BOOL repaint) {
  ::MoveWindow(m_hWnd, x, y, width, height, repaint);
}

void CWnd::MoveWindow(LPCRECT rect, BOOL repaint) {
  if (rect) MoveWindow(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top, repaint);
}

void CWnd::GetWindowRect(LPRECT rect) const { ::GetWindowRect(m_hWnd, rect); }
void CWnd::GetClientRect(LPRECT rect) const { ::GetClientRect(m_hWnd, rect); }
void CWnd::ScreenToClient(LPPOINT point) const { ::ScreenToClient(m_hWnd, point); }
void CWnd::ClientToScreen(LPPOINT point) const { ::ClientToScreen(m_hWnd, point); }

void CWnd::ScreenToClient(LPRECT rect) const {
  if (!rect) return;
  POINT a{rect->left, rect->top};
  POINT b{rect->right, rect->bottom};
  ::ScreenToClient(m_hWnd, &a);
  ::ScreenToClient(m_hWnd, &b);
  *rect = RECT{a.x, a.y, b.x, b.y};
}

void CWnd::ClientToScreen(LPRECT rect) const {
  if (!rect) return;
  POINT a{rect->left, rect->top};
  POINT b{rect->right, rect->bottom};
  ::ClientToScreen(m_hWnd, &a);
  ::ClientToScreen(m_hWnd, &b);
  *rect = RECT{a.x, a.y, b.x, b.y};
}

void CWnd::CenterWindow(CWnd* alternateOwner) {
  OnUiThread([&] {
    WindowRecord* r = Find(m_hWnd);
    if (!r) return;
    const bool child = (r->style & WS_CHILD) != 0;
    RECT area;
    if (child) {
      ::GetClientRect(r->parent, &area);
    } else {
      HWND owner = alternateOwner ? alternateOwner->m_hWnd : r->owner;
      if (owner && ::IsWindowVisible(owner)) {
        ::GetWindowRect(owner, &area);
      } else {
        area = RECT{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
      }
    }
    const LONG w = r->rect.right - r->rect.left;
    const LONG h = r->rect.bottom - r->rect.top;
    LONG x = area.left + (area.right - area.left - w) / 2;
    LONG y = area.top + (area.bottom - area.top - h) / 2;
    if (!child) {
      // Stays on the screen, as the class library keeps it.
      x = std::max<LONG>(0, std::min<LONG>(x, GetSystemMetrics(SM_CXSCREEN) - w));
      y = std::max<LONG>(0, std::min<LONG>(y, GetSystemMetrics(SM_CYSCREEN) - h));
    }
    ::SetWindowPos(m_hWnd, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  });
}

void CWnd::BringWindowToTop() { ::SetWindowPos(m_hWnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE); }

// ------------------------------------------------------------ parents and children

CWnd* CWnd::GetParent() const { return FromHandle(::GetParent(m_hWnd)); }

CWnd* CWnd::SetParent(CWnd* newParent) {
  return OnUiThread([&]() -> CWnd* {
    WindowRecord* r = Find(m_hWnd);
    if (!r) return nullptr;
    HWND old = r->parent;
    HWND now = newParent ? newParent->m_hWnd : nullptr;
    if (WindowRecord* p = Find(old)) {
      auto& kids = p->children;
      kids.erase(std::remove(kids.begin(), kids.end(), m_hWnd), kids.end());
    }
    r->parent = Find(now) ? now : nullptr;
    if (WindowRecord* p = Find(r->parent)) p->children.push_back(m_hWnd);
    return FromHandle(old);
  });
}

CWnd* CWnd::GetOwner() const {
  return OnUiThread([&]() -> CWnd* {
    WindowRecord* r = Find(m_hWnd);
    if (!r) return nullptr;
    return FromHandle((r->style & WS_CHILD) ? r->parent : r->owner);
  });
}

void CWnd::SetOwner(CWnd* owner) {
  OnUiThread([&] {
    if (WindowRecord* r = Find(m_hWnd)) r->owner = owner ? owner->m_hWnd : nullptr;
  });
}

CWnd* CWnd::GetTopLevelParent() const {
  return OnUiThread([&]() -> CWnd* {
    HWND h = m_hWnd;
    for (WindowRecord* r = Find(h); r && (r->style & WS_CHILD) && r->parent; r = Find(h)) h = r->parent;
    return FromHandle(h);
  });
}

CWnd* CWnd::GetDlgItem(int id) const { return FromHandle(::GetDlgItem(m_hWnd, id)); }

void CWnd::GetDlgItem(int id, HWND* hwnd) const {
  if (hwnd) *hwnd = ::GetDlgItem(m_hWnd, id);
}

CWnd* CWnd::GetWindow(UINT relation) const { return FromHandle(::GetWindow(m_hWnd, relation)); }
CWnd* CWnd::GetNextWindow(UINT relation) const { return FromHandle(::GetWindow(m_hWnd, relation)); }
CWnd* CWnd::GetTopWindow() const { return FromHandle(::GetWindow(m_hWnd, GW_CHILD)); }
BOOL CWnd::IsChild(const CWnd* window) const { return window ? ::IsChild(m_hWnd, window->m_hWnd) : FALSE; }

CWnd* CWnd::FindDescendant(int id) const {
  return OnUiThread([&]() -> CWnd* {
    // Breadth first, so a dialog's own control wins over one of a child page.
    std::vector<HWND> level{m_hWnd};
    HWND hidden = nullptr;
    while (!level.empty()) {
      std::vector<HWND> next;
      for (HWND h : level) {
        WindowRecord* r = Find(h);
        if (!r) continue;
        for (HWND c : r->children) {
          WindowRecord* cr = Find(c);
          if (!cr) continue;
          if (cr->id == id) {
            if (::IsWindowVisible(c)) return cr->object;
            if (!hidden) hidden = c;
          }
          next.push_back(c);
        }
      }
      level = std::move(next);
    }
    return FromHandle(hidden);
  });
}

// ------------------------------------------------------------ focus and capture

CWnd* CWnd::SetFocus() { return FromHandle(::SetFocus(m_hWnd)); }
CWnd* CWnd::GetFocus() { return FromHandle(::GetFocus()); }
CWnd* CWnd::SetCapture() { return FromHandle(::SetCapture(m_hWnd)); }
CWnd* CWnd::GetCapture() { return FromHandle(::GetCapture()); }

// ------------------------------------------------------------ painting

void CWnd::Invalidate(BOOL erase) { ::InvalidateRect(m_hWnd, nullptr, erase); }
void CWnd::InvalidateRect(LPCRECT rect, BOOL erase) { ::InvalidateRect(m_hWnd, rect, erase); }
void CWnd::ValidateRect(LPCRECT rect) { ::ValidateRect(m_hWnd, rect); }
void CWnd::UpdateWindow() { ::UpdateWindow(m_hWnd); }
BOOL CWnd::RedrawWindow(LPCRECT rect, HRGN region, UINT flags) { return ::RedrawWindow(m_hWnd, rect, region, flags); }

int CWnd::InvalidationCount() const {
  return OnUiThread([&] {
    WindowRecord* r = Find(m_hWnd);
    return r ? r->invalidations : 0;
  });
}

// ------------------------------------------------------------ messages

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) const {
  return ::SendMessage(m_hWnd, message, wParam, lParam);
}

BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam) const {
  return ::PostMessage(m_hWnd, message, wParam, lParam);
}

LRESULT CWnd::SendDlgItemMessage(int id, UINT message, WPARAM wParam, LPARAM lParam) const {
  return ::SendDlgItemMessage(m_hWnd, id, message, wParam, lParam);
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  LRESULT result = 0;
  if (!OnWndMsg(message, wParam, lParam, &result)) result = DefWindowProc(message, wParam, lParam);
  return result;
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  return qzplat::wm::ClassDefProc(m_hWnd, message, wParam, lParam);
}

BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  if (message == WM_COMMAND) {
    if (!OnCommand(wParam, lParam)) return FALSE;
    *result = 1;
    return TRUE;
  }
  if (message == WM_NOTIFY) {
    LRESULT r = 0;
    if (!OnNotify(wParam, lParam, &r)) return FALSE;
    *result = r;
    return TRUE;
  }
  if (message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC)
    return DispatchToMap(WM_CTLCOLOR, 0, 0, message, wParam, lParam, result) ? TRUE : FALSE;
  return DispatchToMap(message, 0, 0, message, wParam, lParam, result) ? TRUE : FALSE;
}

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
  const UINT id = LOWORD(wParam);
  const int code = HIWORD(wParam);
  HWND control = reinterpret_cast<HWND>(lParam);
  if (control) {
    if (qzplat::wm::NotifyLockout() == m_hWnd) return TRUE;  // UpdateData is running
    // The control sees its own notification first (reflection).
    CWnd* c = FromHandle(control);
    LRESULT r = 0;
    if (c && c != this && c->OnChildNotify(WM_COMMAND, wParam, lParam, &r)) return TRUE;
  }
  return OnCmdMsg(id, code, reinterpret_cast<void*>(lParam), nullptr);
}

BOOL CWnd::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
  auto* header = reinterpret_cast<NMHDR*>(lParam);
  if (!header) return FALSE;
  if (qzplat::wm::NotifyLockout() == m_hWnd) return TRUE;  // UpdateData is running
  CWnd* c = FromHandle(header->hwndFrom);
  if (c && c != this && c->OnChildNotify(WM_NOTIFY, wParam, lParam, result)) return TRUE;
  return DispatchToMap(WM_NOTIFY, header->code, static_cast<UINT>(header->idFrom), WM_NOTIFY, wParam,
                       lParam, result)
             ? TRUE
             : FALSE;
}

BOOL CWnd::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  if (message == WM_COMMAND)
    return DispatchToMap(WM_REFLECT_BASE + WM_COMMAND, HIWORD(wParam), 0, message, wParam, lParam, result);
  if (message == WM_NOTIFY) {
    auto* header = reinterpret_cast<NMHDR*>(lParam);
    return header && DispatchToMap(WM_REFLECT_BASE + WM_NOTIFY, header->code, 0, message, wParam, lParam, result);
  }
  if (message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC)
    return DispatchToMap(WM_REFLECT_BASE + WM_CTLCOLOR, 0, 0, message, wParam, lParam, result);
  return FALSE;
}

BOOL CWnd::PreTranslateMessage(MSG*) { return FALSE; }

LRESULT CWnd::Default() {
  const MSG* m = qzplat::wm::CurrentMessage();
  return m ? DefWindowProc(m->message, m->wParam, m->lParam) : 0;
}

// ------------------------------------------------------------ dialog items

void CWnd::SetDlgItemText(int id, LPCTSTR text) { ::SetWindowTextW(::GetDlgItem(m_hWnd, id), text); }

int CWnd::GetDlgItemText(int id, CString& text) const {
  text.Empty();
  if (CWnd* w = GetDlgItem(id)) w->GetWindowText(text);
  return text.GetLength();
}

int CWnd::GetDlgItemText(int id, LPTSTR buffer, int maxCount) const {
  return ::GetWindowTextW(::GetDlgItem(m_hWnd, id), buffer, maxCount);
}

void CWnd::SetDlgItemInt(int id, UINT value, BOOL isSigned) {
  CString text;
  if (isSigned) text.Format(L"%d", static_cast<int>(value));
  else text.Format(L"%u", value);
  SetDlgItemText(id, text);
}

UINT CWnd::GetDlgItemInt(int id, BOOL* translated, BOOL isSigned) const {
  CString text;
  GetDlgItemText(id, text);
  text.Trim();
  const wchar_t* s = text.GetString();
  wchar_t* end = nullptr;
  const long long v = isSigned ? std::wcstoll(s, &end, 10) : static_cast<long long>(std::wcstoull(s, &end, 10));
  const bool ok = end != s && *end == 0 && (!isSigned ? text.Find(L'-') < 0 : true);
  if (translated) *translated = ok ? TRUE : FALSE;
  return ok ? static_cast<UINT>(v) : 0;
}

void CWnd::CheckDlgButton(int id, UINT check) { SendDlgItemMessage(id, BM_SETCHECK, check, 0); }

UINT CWnd::IsDlgButtonChecked(int id) const { return static_cast<UINT>(SendDlgItemMessage(id, BM_GETCHECK, 0, 0)); }

void CWnd::CheckRadioButton(int firstId, int lastId, int checkId) {
  for (int id = firstId; id <= lastId; ++id)
    if (GetDlgItem(id)) CheckDlgButton(id, id == checkId ? BST_CHECKED : BST_UNCHECKED);
}

int CWnd::GetCheckedRadioButton(int firstId, int lastId) {
  for (int id = firstId; id <= lastId; ++id)
    if (GetDlgItem(id) && IsDlgButtonChecked(id)) return id;
  return 0;
}

void CWnd::DoDataExchange(CDataExchange*) {}

// ------------------------------------------------------------ modal loop

BOOL CWnd::ContinueModal() { return continueModal_ ? TRUE : FALSE; }

void CWnd::EndModalLoop(int result) {
  m_nModalResult = result;
  continueModal_ = false;
}

int CWnd::MessageBox(LPCTSTR text, LPCTSTR caption, UINT type) {
  return ::MessageBoxW(m_hWnd, text, caption, type);
}

// ------------------------------------------------------------ timers

UINT_PTR CWnd::SetTimer(UINT_PTR id, UINT elapse, void*) {
  return OnUiThread([&]() -> UINT_PTR {
    WindowRecord* r = Find(m_hWnd);
    if (!r) return 0;
    r->timers[id] = elapse;
    return id;
  });
}

BOOL CWnd::KillTimer(UINT_PTR id) {
  return OnUiThread([&] {
    WindowRecord* r = Find(m_hWnd);
    return r && r->timers.erase(id) ? TRUE : FALSE;
  });
}

// ------------------------------------------------------------ user interface drivers

void CWnd::DescribeForUi(qzplat::UiDescription& out) const {
  OnUiThread([&] {
    WindowRecord* r = Find(m_hWnd);
    if (!r) return;
    out.kind = r->core ? r->core->Kind() : L"window";
    out.text = r->text;
    if (r->core) r->core->Describe(m_hWnd, out);
  });
}

namespace {

// "13", "0x0D", or a key name: "enter", "escape", "tab", "space", "delete",
// "up", "down", "left", "right", "shift", "ctrl", "f2".
bool ParseKey(const std::wstring& name, UINT& vk) {
  static const struct {
    const wchar_t* name;
    UINT vk;
  } keys[] = {{L"enter", VK_RETURN}, {L"return", VK_RETURN}, {L"escape", VK_ESCAPE}, {L"esc", VK_ESCAPE},
              {L"tab", VK_TAB},      {L"space", VK_SPACE},   {L"delete", VK_DELETE}, {L"back", VK_BACK},
              {L"up", VK_UP},        {L"down", VK_DOWN},     {L"left", VK_LEFT},     {L"right", VK_RIGHT},
              {L"home", VK_HOME},    {L"end", VK_END},       {L"shift", VK_SHIFT},   {L"ctrl", VK_CONTROL},
              {L"control", VK_CONTROL}, {L"f1", VK_F1},      {L"f2", VK_F2}};
  for (const auto& k : keys)
    if (_wcsicmp(k.name, name.c_str()) == 0) {
      vk = k.vk;
      return true;
    }
  wchar_t* end = nullptr;
  const unsigned long v = std::wcstoul(name.c_str(), &end, 0);
  if (name.empty() || *end || v == 0 || v > 0xFE) return false;
  vk = static_cast<UINT>(v);
  return true;
}

}  // namespace

qzplat::UiActionError CWnd::PerformUiAction(const qzplat::UiAction& action) {
  HWND h = m_hWnd;
  if (std::optional<qzplat::UiActionError> done = OnUiThread([&]() -> std::optional<qzplat::UiActionError> {
        WindowRecord* r = Find(h);
        if (!r) return qzplat::UiActionError(L"窗口不存在");
        if (!r->core) return std::nullopt;
        return r->core->Act(h, action);
      }))
    return *done;
  const std::wstring& verb = action.verb;
  if (verb == L"click" || verb == L"dblclick" || verb == L"rclick") {
    if (!action.args.empty()) return L"\"" + verb + L"\" 在这里不带参数";
    OnUiThread([&] {
      const SIZE s = qzplat::wm::ClientSize(h);
      qzplat::wm::ClickAt(h, POINT{s.cx / 2, s.cy / 2}, verb == L"rclick", verb == L"dblclick");
    });
    return {};
  }
  if (verb == L"key" || verb == L"keydown" || verb == L"keyup") {
    if (action.args.size() != 1) return L"\"" + verb + L"\" 需要一个键";
    UINT vk = 0;
    if (!ParseKey(action.args[0], vk)) return L"未知的键 \"" + action.args[0] + L"\"";
    if (verb != L"keyup") qzplat::DeliverInput(h, WM_KEYDOWN, vk, 1);
    if (verb != L"keydown" && ::IsWindow(h)) qzplat::DeliverInput(h, WM_KEYUP, vk, 1);
    return {};
  }
  if (verb == L"focus") {
    ::SetFocus(h);
    return {};
  }
  return L"\"" + verb + L"\" 不是此类控件的动作: " + (OnUiThread([&] {
           WindowRecord* r = Find(h);
           return std::wstring(r && r->core ? r->core->Kind() : L"window");
         }));
}

CMenu* CWnd::GetMenu() const { return nullptr; }

// ------------------------------------------------------------ default message handling

int CWnd::OnCreate(LPCREATESTRUCT) { return static_cast<int>(Default()); }
void CWnd::OnDestroy() { Default(); }
void CWnd::OnNcDestroy() { Default(); }
void CWnd::OnClose() { Default(); }
void CWnd::OnSize(UINT, int, int) { Default(); }
void CWnd::OnMove(int, int) { Default(); }
void CWnd::OnShowWindow(BOOL, UINT) { Default(); }
void CWnd::OnSetFocus(CWnd*) { Default(); }
void CWnd::OnKillFocus(CWnd*) { Default(); }
void CWnd::OnEnable(BOOL) { Default(); }
void CWnd::OnPaint() { Default(); }
void CWnd::OnTimer(UINT_PTR) { Default(); }
BOOL CWnd::OnEraseBkgnd(CDC*) { return static_cast<BOOL>(Default()); }

HBRUSH CWnd::OnCtlColor(CDC*, CWnd* wnd, UINT) {
  // The control may answer its own colours (ON_WM_CTLCOLOR_REFLECT).
  const MSG* m = qzplat::wm::CurrentMessage();
  if (m && wnd && wnd != this) {
    LRESULT r = 0;
    if (wnd->OnChildNotify(m->message, m->wParam, m->lParam, &r) && r) return reinterpret_cast<HBRUSH>(r);
  }
  return reinterpret_cast<HBRUSH>(Default());
}

LRESULT CWnd::OnNcHitTest(CPoint) { return Default(); }
BOOL CWnd::OnSetCursor(CWnd*, UINT, UINT) { return static_cast<BOOL>(Default()); }
UINT CWnd::OnGetDlgCode() { return static_cast<UINT>(Default()); }
void CWnd::OnContextMenu(CWnd*, CPoint) { Default(); }
void CWnd::OnSysCommand(UINT, LPARAM) { Default(); }
void CWnd::OnHScroll(UINT, UINT, CScrollBar*) { Default(); }
void CWnd::OnVScroll(UINT, UINT, CScrollBar*) { Default(); }
void CWnd::OnMouseMove(UINT, CPoint) { Default(); }
void CWnd::OnLButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnLButtonUp(UINT, CPoint) { Default(); }
void CWnd::OnLButtonDblClk(UINT, CPoint) { Default(); }
void CWnd::OnRButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnRButtonUp(UINT, CPoint) { Default(); }
void CWnd::OnRButtonDblClk(UINT, CPoint) { Default(); }
BOOL CWnd::OnMouseWheel(UINT, short, CPoint) { return static_cast<BOOL>(Default()); }
void CWnd::OnKeyDown(UINT, UINT, UINT) { Default(); }
void CWnd::OnKeyUp(UINT, UINT, UINT) { Default(); }
void CWnd::OnChar(UINT, UINT, UINT) { Default(); }
