// The user32 functions on the stand-in's windows. Each runs on the
// user-interface thread; from another thread it is handed over and waits.
#include <algorithm>
#include <atomic>
#include <cstring>
#include <set>

#include "platform/mfc/input_state.h"
#include "platform/mfc/window_manager.h"
#include "platform/mfc/wnd.h"
#include "platform/thread/ui_thread.h"
#include "platform/ui_driver/ui_driver.h"

using qzplat::CallOnUiThread;
using qzplat::wm::Dispatch;
using qzplat::wm::Find;
using qzplat::wm::WindowRecord;

namespace qzplat {

// Without a user-interface thread (none bound, or shut down at exit) no
// other thread can be using the windows, so the caller runs the work.
void RunOnUiThread(const std::function<void()>& work) {
  // A false answer has to mean that the work was not run, or it would run twice.
  if (!UiThread::Instance().TryInvoke(work)) work();
}
bool IsUiThread() { return UiThread::Instance().IsCurrent(); }

namespace {
// The sizes are atomic because GetSystemMetrics reads them on whatever thread calls it.
std::atomic<int> g_screenWidth{1920};
std::atomic<int> g_screenHeight{1080};
}  // namespace

void SetScreenSize(int width, int height) {
  // At least 1 is kept, so a zero or negative size cannot get through.
  g_screenWidth = std::max(1, width);
  g_screenHeight = std::max(1, height);
}

namespace wm::input {
namespace {
// The setters do not check that a handle names a live window, so the calls below pass the stored
// value through Find before they dispatch to it.
HWND g_focus = nullptr;
HWND g_capture = nullptr;
// The cursor point is atomic because GetCursorPos, SetCursorPos and GetMessagePos do not switch
// threads.
std::atomic<int> g_cursorX{0};
std::atomic<int> g_cursorY{0};
// A static inside the function is built on first use, so it does not depend on the order in which
// globals are initialised.
std::set<UINT>& KeysDown() {
  static std::set<UINT> keys;
  return keys;
}
}  // namespace

void SetFocusWindow(HWND hwnd) { g_focus = hwnd; }
void SetCaptureWindow(HWND hwnd) { g_capture = hwnd; }
void SetKeyDown(UINT vk, bool down) {
  // Being a set, it holds a key once however often its down message repeats, and a single up
  // message clears it.
  if (down) KeysDown().insert(vk);
  else KeysDown().erase(vk);
}
bool IsKeyDown(UINT vk) { return KeysDown().count(vk) != 0; }
HWND Focus() { return g_focus; }
HWND Capture() { return g_capture; }
POINT Cursor() {
  POINT p;
  p.x = g_cursorX;
  p.y = g_cursorY;
  return p;
}
void SetCursorPoint(int x, int y) {
  g_cursorX = x;
  g_cursorY = y;
}
}  // namespace wm::input

// Plays one input message through the steps a message pump would take: record the key state, offer
// the message for pre-translation, then send it. The result is 0 when the target does not exist or
// when a window on the way swallowed the message.
LRESULT DeliverInput(HWND target, UINT message, WPARAM wParam, LPARAM lParam) {
  return CallOnUiThread([&]() -> LRESULT {
    if (!Find(target)) return 0;
    // Key and button state changes before delivery, so a handler that asks GetKeyState sees the
    // key of its own message already down or up. The state also holds when the message is
    // swallowed later.
    if (message == WM_KEYDOWN || message == WM_SYSKEYDOWN) wm::input::SetKeyDown(static_cast<UINT>(wParam), true);
    if (message == WM_KEYUP || message == WM_SYSKEYUP) wm::input::SetKeyDown(static_cast<UINT>(wParam), false);
    if (message == WM_LBUTTONDOWN || message == WM_LBUTTONDBLCLK) wm::input::SetKeyDown(VK_LBUTTON, true);
    if (message == WM_LBUTTONUP) wm::input::SetKeyDown(VK_LBUTTON, false);
    if (message == WM_RBUTTONDOWN || message == WM_RBUTTONDBLCLK) wm::input::SetKeyDown(VK_RBUTTON, true);
    if (message == WM_RBUTTONUP) wm::input::SetKeyDown(VK_RBUTTON, false);
    MSG msg;
    msg.hwnd = target;
    msg.message = message;
    msg.wParam = wParam;
    msg.lParam = lParam;
    // The point comes from the recorded cursor, not from lParam; a caller that wants the two to
    // agree must set the cursor first.
    msg.pt = wm::input::Cursor();
    // Innermost first, up to the top-level window, as the class library's pump does.
    for (HWND h = target; WindowRecord* r = Find(h); h = r->parent) {
      if (r->object && r->object->PreTranslateMessage(&msg)) return 0;
      // The climb ends with the first window that is not a child: for a button in a dialog, the
      // button and the dialog are asked, but not the dialog's owner.
      if (!(r->style & WS_CHILD)) break;
    }
    // Sends the fields of msg rather than the arguments, so a change made during pre-translation
    // takes effect.
    return ::SendMessage(msg.hwnd, msg.message, msg.wParam, msg.lParam);
  });
}

bool FireTimer(HWND hwnd, UINT_PTR id) {
  return CallOnUiThread([&] {
    WindowRecord* r = Find(hwnd);
    // Only a timer registered on a living window fires; firing does not remove it here.
    if (!r || !r->timers.count(id)) return false;
    Dispatch(hwnd, WM_TIMER, id, 0);
    return true;
  });
}

}  // namespace qzplat

using qzplat::wm::input::Capture;
using qzplat::wm::input::Focus;

// ------------------------------------------------------------------ messages

LRESULT SendMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  return CallOnUiThread([&] { return Dispatch(hwnd, message, wParam, lParam); });
}

BOOL PostMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (!IsWindow(hwnd)) return FALSE;
  // The values are copied because the caller does not wait. Anything lParam points to must
  // therefore stay alive until the message has run.
  return qzplat::UiThread::Instance().Post([=] {
    // The window existed when the message was posted but may be gone by now, in which case the
    // message is dropped.
    if (Find(hwnd)) Dispatch(hwnd, message, wParam, lParam);
  }) ? TRUE : FALSE;
}

LRESULT SendDlgItemMessage(HWND dialog, int id, UINT message, WPARAM wParam, LPARAM lParam) {
  return SendMessage(GetDlgItem(dialog, id), message, wParam, lParam);
}

LRESULT CallWindowProcW(WNDPROC proc, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  // The procedure runs on the calling thread, without a switch.
  return proc ? proc(hwnd, message, wParam, lParam) : 0;
}

LRESULT DefWindowProcW(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  return CallOnUiThread([&]() -> LRESULT {
    WindowRecord* r = Find(hwnd);
    if (!r) return 0;
    switch (message) {
      case WM_SETTEXT:
        // A null pointer empties the text.
        r->text = lParam ? reinterpret_cast<LPCWSTR>(lParam) : L"";
        ++r->invalidations;
        return TRUE;
      case WM_GETTEXT: {
        auto* buffer = reinterpret_cast<LPWSTR>(lParam);
        const auto max = static_cast<std::size_t>(wParam);
        if (!buffer || max == 0) return 0;
        // One place is kept for the terminator: with room for 5, the text "Window" is cut to 4
        // characters and 4 is returned.
        const std::size_t n = std::min(max - 1, r->text.size());
        std::wmemcpy(buffer, r->text.c_str(), n);
        buffer[n] = 0;
        return static_cast<LRESULT>(n);
      }
      case WM_GETTEXTLENGTH:
        // The terminator is not counted, so a buffer for the whole text needs one more.
        return static_cast<LRESULT>(r->text.size());
      case WM_SETFONT:
        r->font = reinterpret_cast<HFONT>(wParam);
        return 0;
      case WM_GETFONT:
        return reinterpret_cast<LRESULT>(r->font);
      case WM_CLOSE:
        // The record may be gone after this, so r must not be used again.
        DestroyWindow(hwnd);
        return 0;
      case WM_ERASEBKGND:
        return 1;
      case WM_NCHITTEST:
        return HTCLIENT;
      case WM_RBUTTONUP: {
        // The button message carries client coordinates, but a menu request carries screen
        // coordinates. Masking to 16 bits keeps a negative position on a second monitor readable:
        // -5 is packed as 0xFFFB and unpacks to -5.
        POINT p{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        ClientToScreen(hwnd, &p);
        return Dispatch(hwnd, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(hwnd),
                        MAKELPARAM(static_cast<UINT>(p.x) & 0xFFFF, static_cast<UINT>(p.y) & 0xFFFF));
      }
      // Both parameters climb unchanged, so the parent still learns which window was clicked and
      // where.
      case WM_CONTEXTMENU:
        // A child passes the menu request on to its parent.
        if ((r->style & WS_CHILD) && r->parent) return Dispatch(r->parent, WM_CONTEXTMENU, wParam, lParam);
        return 0;
      case WM_SETCURSOR:
        // The parent gets the first say over the cursor through its own handler; FALSE from the
        // top means that nobody set one.
        if ((r->style & WS_CHILD) && r->parent) return Dispatch(r->parent, WM_SETCURSOR, wParam, lParam);
        return FALSE;
      case WM_CTLCOLORMSGBOX:
      case WM_CTLCOLOREDIT:
      case WM_CTLCOLORLISTBOX:
      case WM_CTLCOLORBTN:
      case WM_CTLCOLORDLG:
      case WM_CTLCOLORSCROLLBAR:
      case WM_CTLCOLORSTATIC:
        return reinterpret_cast<LRESULT>(GetSysColorBrush(
            message == WM_CTLCOLOREDIT || message == WM_CTLCOLORLISTBOX ? COLOR_WINDOW : COLOR_BTNFACE));
      default:
        return 0;
    }
  });
}

// ------------------------------------------------------------------ creation

HWND CreateWindowExW(DWORD exStyle, LPCWSTR className, LPCWSTR windowName, DWORD style, int x, int y,
                     int cx, int cy, HWND parent, HMENU menuOrId, HINSTANCE instance, LPVOID param) {
  return CallOnUiThread([&]() -> HWND {
    // A class name may be a small integer in place of a pointer, which must not be read as text.
    // Such a name, like a null one, selects the generic class.
    std::wstring name = className && !IS_INTRESOURCE(className) ? className : qzplat::wm::kGenericClass;
    const qzplat::wm::WindowClass* cls = qzplat::wm::FindClass(instance, name);
    if (!cls) return nullptr;
    CREATESTRUCTW cs;
    cs.lpCreateParams = param;
    cs.hInstance = instance;
    cs.hMenu = menuOrId;
    cs.hwndParent = parent;
    cs.x = x;
    cs.y = y;
    cs.cx = cx;
    cs.cy = cy;
    cs.style = static_cast<LONG>(style);
    cs.lpszName = windowName;
    // Takes the registered name, since the caller's className may be null or an integer.
    cs.lpszClass = cls->name.c_str();
    cs.dwExStyle = exStyle;
    return qzplat::wm::CreateWindowFor(nullptr, *cls, cs);
  });
}

BOOL DestroyWindow(HWND hwnd) {
  return CallOnUiThread([&] { return qzplat::wm::Destroy(hwnd) ? TRUE : FALSE; });
}

BOOL IsWindow(HWND hwnd) { return Find(hwnd) ? TRUE : FALSE; }

// ------------------------------------------------------------------ state

BOOL IsWindowVisible(HWND hwnd) {
  return CallOnUiThread([&] {
    WindowRecord* r = Find(hwnd);
    if (!r) return FALSE;
    // One hidden ancestor is enough: a button with WS_VISIBLE inside a hidden dialog is not
    // visible.
    for (; r; r = Find(r->parent))
      if (!(r->style & WS_VISIBLE)) return FALSE;
    return TRUE;
  });
}

BOOL IsWindowEnabled(HWND hwnd) {
  return CallOnUiThread([&] {
    WindowRecord* r = Find(hwnd);
    // Only the window's own flag counts, so a button stays enabled by this test while its dialog
    // is disabled.
    return r && !(r->style & WS_DISABLED) ? TRUE : FALSE;
  });
}

BOOL ShowWindow(HWND hwnd, int command) {
  return CallOnUiThread([&]() -> BOOL {
    WindowRecord* r = Find(hwnd);
    if (!r) return FALSE;
    const bool was = (r->style & WS_VISIBLE) != 0;
    const bool now = command != SW_HIDE;
    // The result is the previous visibility, not success. A call that changes nothing sends no
    // message and counts no repaint.
    if (was == now) return was;
    if (now) r->style |= WS_VISIBLE;
    else r->style &= ~WS_VISIBLE;
    ++r->invalidations;
    Dispatch(hwnd, WM_SHOWWINDOW, now ? TRUE : FALSE, 0);
    // The WM_SHOWWINDOW handler may have destroyed the window, so the record is looked up again
    // before further use.
    if (!(r = Find(hwnd))) return was;
    // Focus cannot stay in a hidden window, whether on the window itself or on something inside
    // it. It is cleared directly, without WM_KILLFOCUS.
    if (!now && qzplat::wm::IsAncestorOrSelf(hwnd, Focus())) qzplat::wm::input::SetFocusWindow(nullptr);
    if (now && !(r->style & WS_CHILD) && !r->modal && r->object) {
      // The mark is set before the driver is called, so code that runs during that call already
      // sees it.
      r->announced = true;
      qzplat::UiDriver().WindowShown(*r->object);
    }
    return was;
  });
}

namespace {

// Looks at the window's own flags only, not at those of its ancestors.
bool TakesFocus(HWND hwnd) {
  const WindowRecord* r = Find(hwnd);
  return r && (r->style & WS_VISIBLE) && !(r->style & WS_DISABLED);
}

// A disabled control cannot keep the keyboard focus: it goes to the
// dialog's default button when that can take it (so Enter presses it),
// else to the next control of the tab order that can. Without one the
// focus goes to nothing.
void MoveFocusFromDisabled(HWND hwnd) {
  const WindowRecord* r = Find(hwnd);
  const HWND parent = r ? r->parent : nullptr;
  const WindowRecord* p = Find(parent);
  HWND next = nullptr;
  if (p) {
    const LRESULT def = Dispatch(parent, DM_GETDEFID, 0, 0);
    // The answer packs two values: the high word says whether there is a default button, the low
    // word holds its id.
    if (HIWORD(def) == DC_HASDEFID)
      for (HWND c : p->children)
        if (const WindowRecord* cr = Find(c); cr && cr->id == LOWORD(def) && TakesFocus(c)) next = c;
    const std::vector<HWND>& kids = p->children;
    const auto at = std::find(kids.begin(), kids.end(), hwnd);
    // Starts behind the disabled control and wraps round: with 4 children and the control at index
    // 2, it tries 3, 0 and 1. The bound leaves out the control itself, and a default button found
    // above skips the loop.
    for (std::size_t i = 1; !next && at != kids.end() && i < kids.size(); ++i) {
      const HWND c = kids[(static_cast<std::size_t>(at - kids.begin()) + i) % kids.size()];
      if (const WindowRecord* cr = Find(c); cr && (cr->style & WS_TABSTOP) && TakesFocus(c)) next = c;
    }
  }
  // SetFocus also tells the windows concerned, while the other branch only clears the stored
  // handle.
  if (next) ::SetFocus(next);
  else qzplat::wm::input::SetFocusWindow(nullptr);
}

}  // namespace

BOOL EnableWindow(HWND hwnd, BOOL enable) {
  return CallOnUiThread([&]() -> BOOL {
    WindowRecord* r = Find(hwnd);
    if (!r) return FALSE;
    const bool wasDisabled = (r->style & WS_DISABLED) != 0;
    // The negation turns any non-zero BOOL into a plain truth value. Enabling a window that is
    // already enabled compares false with false and returns without a message.
    if (wasDisabled == !enable) return wasDisabled;
    if (enable) r->style &= ~WS_DISABLED;
    else r->style |= WS_DISABLED;
    ++r->invalidations;
    Dispatch(hwnd, WM_ENABLE, enable ? TRUE : FALSE, 0);
    // Focus is read after WM_ENABLE has run, so a handler that has already moved it elsewhere is
    // left alone.
    if (!enable && qzplat::wm::IsAncestorOrSelf(hwnd, Focus())) MoveFocusFromDisabled(hwnd);
    return wasDisabled;
  });
}

BOOL SetWindowTextW(HWND hwnd, LPCWSTR text) {
  // The text goes through WM_SETTEXT rather than into the record, so a window's own procedure can
  // react to it or store it differently.
  return IsWindow(hwnd) ? static_cast<BOOL>(SendMessage(hwnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text ? text : L"")))
                        : FALSE;
}

int GetWindowTextW(HWND hwnd, LPWSTR buffer, int maxCount) {
  if (!buffer || maxCount <= 0) return 0;
  // The buffer holds a valid empty string even if nothing answers the message.
  buffer[0] = 0;
  return static_cast<int>(SendMessage(hwnd, WM_GETTEXT, static_cast<WPARAM>(maxCount), reinterpret_cast<LPARAM>(buffer)));
}

int GetWindowTextLengthW(HWND hwnd) { return static_cast<int>(SendMessage(hwnd, WM_GETTEXTLENGTH, 0, 0)); }

int GetClassNameW(HWND hwnd, LPWSTR buffer, int maxCount) {
  return CallOnUiThread([&] {
    WindowRecord* r = Find(hwnd);
    if (!r || !buffer || maxCount <= 0) return 0;
    // Cuts long names as WM_GETTEXT does, and the length returned leaves out the terminator.
    const std::size_t n = std::min(static_cast<std::size_t>(maxCount - 1), r->className.size());
    std::wmemcpy(buffer, r->className.c_str(), n);
    buffer[n] = 0;
    return static_cast<int>(n);
  });
}

LONG_PTR GetWindowLongPtrW(HWND hwnd, int index) {
  return CallOnUiThread([&]() -> LONG_PTR {
    WindowRecord* r = Find(hwnd);
    if (!r) return 0;
    switch (index) {
      // Going through LONG extends the sign, so a style with the top bit set, such as WS_POPUP,
      // reads as negative. SetWindowLongPtrW returns the old style in the same form.
      case GWL_STYLE: return static_cast<LONG_PTR>(static_cast<LONG>(r->style));
      case GWL_EXSTYLE: return static_cast<LONG_PTR>(r->exStyle);
      case GWL_ID: return r->id;
      case GWLP_USERDATA: return r->userData;
      default: return 0;
    }
  });
}

LONG_PTR SetWindowLongPtrW(HWND hwnd, int index, LONG_PTR value) {
  return CallOnUiThread([&]() -> LONG_PTR {
    WindowRecord* r = Find(hwnd);
    if (!r) return 0;
    LONG_PTR old = 0;
    switch (index) {
      case GWL_STYLE:
        old = static_cast<LONG>(r->style);
        // The bits are stored as they come: no WM_SHOWWINDOW or WM_ENABLE is sent and the focus
        // does not move, unlike in ShowWindow and EnableWindow.
        r->style = static_cast<DWORD>(value);
        break;
      case GWL_EXSTYLE:
        old = r->exStyle;
        r->exStyle = static_cast<DWORD>(value);
        break;
      case GWL_ID:
        old = r->id;
        r->id = static_cast<int>(value);
        break;
      case GWLP_USERDATA:
        old = r->userData;
        r->userData = value;
        break;
      default:
        break;
    }
    // 0 can be a real old value, an index that is not handled, or a missing window.
    return old;
  });
}

// ------------------------------------------------------------------ relations

HWND GetParent(HWND hwnd) {
  return CallOnUiThread([&]() -> HWND {
    WindowRecord* r = Find(hwnd);
    if (!r) return nullptr;
    // A child answers with its parent, any other window with its owner, which may be null.
    return (r->style & WS_CHILD) ? r->parent : r->owner;
  });
}

HWND GetDlgItem(HWND dialog, int id) {
  return CallOnUiThread([&]() -> HWND {
    WindowRecord* r = Find(dialog);
    if (!r) return nullptr;
    // Searches direct children only, front to back; when several share an id, the first one wins.
    for (HWND c : r->children)
      if (WindowRecord* cr = Find(c); cr && cr->id == id) return c;
    return nullptr;
  });
}

int GetDlgCtrlID(HWND hwnd) {
  return CallOnUiThread([&] {
    WindowRecord* r = Find(hwnd);
    // The id only has meaning for a child; other windows answer 0.
    return r && (r->style & WS_CHILD) ? r->id : 0;
  });
}

HWND GetWindow(HWND hwnd, UINT relation) {
  return CallOnUiThread([&]() -> HWND {
    WindowRecord* r = Find(hwnd);
    if (!r) return nullptr;
    // Child and owner come straight from the record; the other relations need the list of siblings
    // below.
    if (relation == GW_CHILD) return r->children.empty() ? nullptr : r->children.front();
    if (relation == GW_OWNER) return r->owner;
    std::vector<HWND> siblings;
    if (WindowRecord* p = Find(r->parent)) siblings = p->children;
    else siblings = qzplat::wm::TopLevelWindows();
    // The list runs from the top of the z-order to the bottom, so next means further down. Both
    // ends answer null instead of wrapping round.
    auto it = std::find(siblings.begin(), siblings.end(), hwnd);
    if (it == siblings.end()) return nullptr;
    switch (relation) {
      case GW_HWNDFIRST: return siblings.front();
      case GW_HWNDLAST: return siblings.back();
      case GW_HWNDNEXT: return it + 1 == siblings.end() ? nullptr : *(it + 1);
      case GW_HWNDPREV: return it == siblings.begin() ? nullptr : *(it - 1);
      default: return nullptr;
    }
  });
}

BOOL IsChild(HWND parent, HWND hwnd) {
  return CallOnUiThread([&] {
    // The ancestor test accepts the window itself, but a window is not its own child, hence the
    // extra comparison.
    return hwnd != parent && qzplat::wm::IsAncestorOrSelf(parent, hwnd) ? TRUE : FALSE;
  });
}

// ------------------------------------------------------------------ focus

HWND GetFocus() { return CallOnUiThread([] { return Focus(); }); }

HWND SetFocus(HWND hwnd) {
  return CallOnUiThread([&]() -> HWND {
    HWND old = Focus();
    // Null is accepted and takes the focus away from every window; a handle that is not null must
    // name a living one.
    if (hwnd && !Find(hwnd)) return nullptr;
    if (old == hwnd) return old;
    // The new focus is recorded before any message goes out, so GetFocus inside a WM_KILLFOCUS
    // handler already returns the new window.
    qzplat::wm::input::SetFocusWindow(hwnd);
    if (Find(old)) Dispatch(old, WM_KILLFOCUS, reinterpret_cast<WPARAM>(hwnd), 0);
    // The WM_KILLFOCUS handler may have destroyed the new window or moved the focus again;
    // WM_SETFOCUS would then be wrong.
    if (hwnd && Find(hwnd) && Focus() == hwnd) Dispatch(hwnd, WM_SETFOCUS, reinterpret_cast<WPARAM>(old), 0);
    return Find(old) ? old : nullptr;
  });
}

HWND GetCapture() { return CallOnUiThread([] { return Capture(); }); }

HWND SetCapture(HWND hwnd) {
  return CallOnUiThread([&] {
    HWND old = Capture();
    // A handle that names no window clears the capture instead of being stored.
    qzplat::wm::input::SetCaptureWindow(Find(hwnd) ? hwnd : nullptr);
    return old;
  });
}

BOOL ReleaseCapture() {
  return CallOnUiThread([] {
    HWND old = Capture();
    // Cleared first, so that GetCapture inside the WM_CAPTURECHANGED handler no longer returns the
    // old window.
    qzplat::wm::input::SetCaptureWindow(nullptr);
    if (Find(old)) Dispatch(old, WM_CAPTURECHANGED, 0, 0);
    return TRUE;
  });
}

HWND GetActiveWindow() {
  return CallOnUiThread([]() -> HWND {
    // No active window is stored: it is the first window above the focus that is not a child, so
    // without a focus there is none.
    for (HWND h = Focus(); WindowRecord* r = Find(h); h = r->parent)
      if (!(r->style & WS_CHILD)) return h;
    return nullptr;
  });
}

HWND GetForegroundWindow() { return GetActiveWindow(); }
BOOL SetForegroundWindow(HWND hwnd) { return IsWindow(hwnd); }

// ------------------------------------------------------------------ geometry

namespace {

void MoveInZOrder(WindowRecord& r, HWND insertAfter) {
  std::vector<HWND>* list = nullptr;
  if (WindowRecord* p = Find(r.parent)) list = &p->children;
  if (insertAfter == HWND_TOPMOST) r.exStyle |= WS_EX_TOPMOST;
  if (insertAfter == HWND_NOTOPMOST) r.exStyle &= ~WS_EX_TOPMOST;
  // A window without a living parent is in no child list, so for it only the topmost flag can
  // change.
  if (!list) return;
  auto it = std::find(list->begin(), list->end(), r.hwnd);
  if (it == list->end()) return;
  // The window is taken out before its new place is searched, because erasing would make an
  // earlier position invalid.
  list->erase(it);
  if (insertAfter == HWND_BOTTOM) {
    list->push_back(r.hwnd);
  } else if (insertAfter == HWND_TOP || insertAfter == HWND_TOPMOST || insertAfter == HWND_NOTOPMOST) {
    list->insert(list->begin(), r.hwnd);
  } else {
    // With children A, B, C, placing A after B gives B, A, C. If insertAfter is not a sibling, the
    // window goes to the bottom.
    auto after = std::find(list->begin(), list->end(), insertAfter);
    list->insert(after == list->end() ? list->end() : after + 1, r.hwnd);
  }
}

}  // namespace

BOOL SetWindowPos(HWND hwnd, HWND insertAfter, int x, int y, int cx, int cy, UINT flags) {
  return CallOnUiThread([&]() -> BOOL {
    WindowRecord* r = Find(hwnd);
    if (!r) return FALSE;
    // The old rectangle and client size are kept so that messages go out only for what really
    // changed.
    const RECT old = r->rect;
    const SIZE oldClient = qzplat::wm::ClientSize(hwnd);
    const LONG w = (flags & SWP_NOSIZE) ? old.right - old.left : std::max(0, cx);
    const LONG h = (flags & SWP_NOSIZE) ? old.bottom - old.top : std::max(0, cy);
    if (!(flags & SWP_NOMOVE)) {
      r->rect.left = x;
      r->rect.top = y;
    }
    // Right and bottom are always computed again, so a pure move keeps the size: left 10 and right
    // 110 moved to x = 50 give right 150.
    r->rect.right = r->rect.left + w;
    r->rect.bottom = r->rect.top + h;
    if (!(flags & SWP_NOZORDER)) MoveInZOrder(*r, insertAfter);
    if (!(flags & SWP_NOREDRAW)) ++r->invalidations;
    // WM_SIZE depends on the client area, not on the outer rectangle, and carries the client size.
    const SIZE client = qzplat::wm::ClientSize(hwnd);
    if (client.cx != oldClient.cx || client.cy != oldClient.cy)
      Dispatch(hwnd, WM_SIZE, SIZE_RESTORED, MAKELPARAM(client.cx, client.cy));
    // The record is looked up again because the WM_SIZE handler may have destroyed the window.
    if ((r = Find(hwnd)) && (r->rect.left != old.left || r->rect.top != old.top)) {
      // WM_MOVE reports the corner of the client area, so the frame is added: left 100 with an
      // inset of 4 sends 104.
      RECT in = qzplat::wm::NonClientInsets(r->style, r->exStyle);
      Dispatch(hwnd, WM_MOVE, 0,
               MAKELPARAM(static_cast<UINT>(r->rect.left + in.left) & 0xFFFF,
                          static_cast<UINT>(r->rect.top + in.top) & 0xFFFF));
    }
    // The window was moved or resized before its handler destroyed it, so the call still counts as
    // done.
    if (!Find(hwnd)) return TRUE;
    if (flags & SWP_SHOWWINDOW) ShowWindow(hwnd, SW_SHOWNA);
    if (flags & SWP_HIDEWINDOW) ShowWindow(hwnd, SW_HIDE);
    return TRUE;
  });
}

BOOL MoveWindow(HWND hwnd, int x, int y, int cx, int cy, BOOL repaint) {
  // The null insertAfter has no effect because SWP_NOZORDER is set. Without repaint, only the
  // invalidation count is left alone.
  return SetWindowPos(hwnd, nullptr, x, y, cx, cy, SWP_NOZORDER | SWP_NOACTIVATE | (repaint ? 0 : SWP_NOREDRAW));
}

BOOL GetWindowRect(HWND hwnd, RECT* rect) {
  if (!rect) return FALSE;
  return CallOnUiThread([&] {
    if (!Find(hwnd)) return FALSE;
    *rect = qzplat::wm::ScreenRect(hwnd);
    return TRUE;
  });
}

BOOL GetClientRect(HWND hwnd, RECT* rect) {
  if (!rect) return FALSE;
  return CallOnUiThread([&] {
    if (!Find(hwnd)) return FALSE;
    const SIZE s = qzplat::wm::ClientSize(hwnd);
    rect->left = rect->top = 0;
    rect->right = s.cx;
    rect->bottom = s.cy;
    return TRUE;
  });
}

BOOL ScreenToClient(HWND hwnd, POINT* point) {
  if (!point) return FALSE;
  return CallOnUiThread([&] {
    if (!Find(hwnd)) return FALSE;
    // With the client area at 100, 50 on the screen, the screen point 130, 70 becomes 30, 20.
    // ClientToScreen adds the same origin back.
    const POINT o = qzplat::wm::ClientOrigin(hwnd);
    point->x -= o.x;
    point->y -= o.y;
    return TRUE;
  });
}

BOOL ClientToScreen(HWND hwnd, POINT* point) {
  if (!point) return FALSE;
  return CallOnUiThread([&] {
    if (!Find(hwnd)) return FALSE;
    const POINT o = qzplat::wm::ClientOrigin(hwnd);
    point->x += o.x;
    point->y += o.y;
    return TRUE;
  });
}

BOOL InvalidateRect(HWND hwnd, const RECT*, BOOL) {
  return CallOnUiThread([&] {
    WindowRecord* r = Find(hwnd);
    if (!r) return FALSE;
    // Invalidation is a plain count for the whole window; the rectangle and the erase flag play no
    // part.
    ++r->invalidations;
    return TRUE;
  });
}

BOOL UpdateWindow(HWND hwnd) { return IsWindow(hwnd); }
BOOL ValidateRect(HWND hwnd, const RECT*) { return IsWindow(hwnd); }

BOOL RedrawWindow(HWND hwnd, const RECT* rect, HRGN, UINT flags) {
  // Without RDW_INVALIDATE nothing is counted, and the call only tells whether the window exists.
  if (flags & RDW_INVALIDATE) return InvalidateRect(hwnd, rect, (flags & RDW_ERASE) != 0);
  return IsWindow(hwnd);
}

BOOL EndDialog(HWND dialog, INT_PTR result) {
  return CallOnUiThread([&] {
    WindowRecord* r = Find(dialog);
    if (!r || !r->object) return FALSE;
    // Only a window with an object has a modal loop to end. The result is narrowed to int on the
    // way.
    r->object->EndModalLoop(static_cast<int>(result));
    return TRUE;
  });
}

int MessageBoxW(HWND, LPCWSTR text, LPCWSTR caption, UINT type) {
  // The driver is asked on the calling thread and its answer is returned as it is; the owner
  // window is not used.
  return qzplat::UiDriver().MessageBox(text ? text : L"", caption ? caption : L"错误", type);
}

// ------------------------------------------------------------------ screen and input

int GetSystemMetrics(int index) {
  switch (index) {
    case SM_CXSCREEN: case SM_CXFULLSCREEN: return qzplat::g_screenWidth;
    case SM_CYSCREEN: return qzplat::g_screenHeight;
    // The height of a caption, 22 as for SM_CYCAPTION, is taken off: 1080 leaves 1058.
    case SM_CYFULLSCREEN: return qzplat::g_screenHeight - 22;
    case SM_CXVSCROLL: case SM_CYHSCROLL: return 17;
    case SM_CYCAPTION: return 22;
    case SM_CXBORDER: case SM_CYBORDER: return 1;
    case SM_CXDLGFRAME: case SM_CYDLGFRAME: return 3;
    case SM_CXFRAME: case SM_CYFRAME: return 4;
    case SM_CXEDGE: case SM_CYEDGE: return 2;
    case SM_CXICON: case SM_CYICON: case SM_CXCURSOR: case SM_CYCURSOR: return 32;
    case SM_CXSMICON: case SM_CYSMICON: return 16;
    case SM_CYMENU: return 20;
    default: return 0;
  }
}

DWORD GetSysColor(int index) {
  switch (index) {
    case COLOR_WINDOW: return RGB(255, 255, 255);
    case COLOR_WINDOWTEXT: case COLOR_BTNTEXT: return RGB(0, 0, 0);
    case COLOR_BTNFACE: return RGB(240, 240, 240);
    case COLOR_HIGHLIGHT: return RGB(51, 153, 255);
    case COLOR_HIGHLIGHTTEXT: return RGB(255, 255, 255);
    case COLOR_GRAYTEXT: return RGB(109, 109, 109);
    // Every index not listed shares one grey.
    default: return RGB(192, 192, 192);
  }
}

// Adding 1 also keeps colour index 0 from turning into a null handle.
HBRUSH GetSysColorBrush(int index) {
  // The system brushes are the colour index + 1, as a window class names them.
  return reinterpret_cast<HBRUSH>(static_cast<std::intptr_t>(index + 1));
}

BOOL GetCursorPos(POINT* point) {
  if (!point) return FALSE;
  *point = qzplat::wm::input::Cursor();
  return TRUE;
}

BOOL SetCursorPos(int x, int y) {
  qzplat::wm::input::SetCursorPoint(x, y);
  return TRUE;
}

namespace {
std::atomic<HCURSOR> g_cursor{nullptr};
std::atomic<int> g_cursorShown{0};
}  // namespace

// The exchange stores the new cursor and fetches the old one in one step, so concurrent callers do
// not lose a value.
HCURSOR SetCursor(HCURSOR cursor) { return g_cursor.exchange(cursor); }

HCURSOR LoadCursorW(HINSTANCE, LPCWSTR name) {
  // Cursors are kept as their resource ids.
  return IS_INTRESOURCE(name) && name ? reinterpret_cast<HCURSOR>(const_cast<LPWSTR>(name)) : nullptr;
}

// Returns the count after the change. It starts at 0, so a first hide gives -1 and the matching
// show brings back 0.
int ShowCursor(BOOL show) { return show ? ++g_cursorShown : --g_cursorShown; }

DWORD GetMessagePos() {
  const POINT p = qzplat::wm::input::Cursor();
  // Each half keeps the low 16 bits, so a negative coordinate survives when it is read back as a
  // signed short.
  return MAKELONG(static_cast<UINT>(p.x) & 0xFFFF, static_cast<UINT>(p.y) & 0xFFFF);
}

short GetKeyState(int virtualKey) {
  // 0x8000 is the sign bit of a short, so a key that is down passes both a test for a negative
  // value and a test of that bit. The low toggle bit is never set.
  return qzplat::wm::input::IsKeyDown(static_cast<UINT>(virtualKey)) ? static_cast<short>(0x8000) : 0;
}

short GetAsyncKeyState(int virtualKey) { return GetKeyState(virtualKey); }
