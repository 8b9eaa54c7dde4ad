/*
 * Runs the life of a window. CreateWindowFor builds a record, ties it to a CWnd and sends the
 * first messages; Dispatch carries messages to the object's WindowProc; Destroy takes the window
 * apart again. A handler may destroy its window in the middle of this, so after a dispatch the
 * code looks the handle up again with Find instead of trusting an old record pointer. Objects that
 * a window owned stay alive until the thread's outermost Dispatch returns.
 */
#include "platform/mfc/window_manager.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/mfc/input_state.h"
#include "platform/mfc/wnd.h"
#include "platform/ui_driver/ui_driver.h"

namespace qzplat::wm {
namespace {

// Innermost message last. Empty means no dispatch is running on this thread, which Retire relies
// on.
thread_local std::vector<MSG> t_messages;
// Objects of windows handed to another object while a message was being
// dispatched; deleted when the outermost dispatch returns.
thread_local std::vector<std::unique_ptr<CWnd>> t_retired;

CWnd* MakeObject(const WindowClass& cls) {
  CWnd* o = cls.makeObject ? cls.makeObject() : nullptr;
  return o ? o : new CWnd;
}

// The object may be the one whose WindowProc is still on the call stack, so inside a dispatch its
// deletion is put off.
void Retire(CWnd* object) {
  if (t_messages.empty()) delete object;
  else t_retired.emplace_back(object);
}

}  // namespace

HWND CreateWindowFor(CWnd* object, const WindowClass& cls, const CREATESTRUCTW& cs) {
  auto rec = std::make_unique<WindowRecord>();
  rec->className = cls.name;
  rec->classProc = cls.info.lpfnWndProc;
  rec->instance = cs.hInstance;
  rec->text = cs.lpszName && !IS_INTRESOURCE(cs.lpszName) ? cs.lpszName : L"";
  rec->style = static_cast<DWORD>(cs.style);
  rec->exStyle = cs.dwExStyle;
  const bool child = (rec->style & WS_CHILD) != 0;
  if (child) {
    if (!Find(cs.hwndParent)) return nullptr;  // a child needs a parent
    rec->parent = cs.hwndParent;
    rec->id = static_cast<int>(reinterpret_cast<std::intptr_t>(cs.hMenu));
  } else {
    // A pop-up's owner is the top-level window of the given parent.
    HWND owner = cs.hwndParent;
    // Climbs from a child to the first window that is not one: given a button in a dialog, the
    // dialog becomes the owner.
    while (WindowRecord* o = Find(owner)) {
      if (!(o->style & WS_CHILD) || !o->parent) break;
      owner = o->parent;
    }
    rec->owner = Find(owner) ? owner : nullptr;
    rec->menu = cs.hMenu;
  }
  // CW_USEDEFAULT places a window at the origin with a size of 400 x 300.
  const int x = cs.x == CW_USEDEFAULT ? 0 : cs.x;
  const int y = cs.y == CW_USEDEFAULT ? 0 : cs.y;
  const int cx = cs.cx == CW_USEDEFAULT ? 400 : std::max(0, cs.cx);
  const int cy = cs.cy == CW_USEDEFAULT ? 300 : std::max(0, cs.cy);
  rec->rect.left = x;
  rec->rect.top = y;
  rec->rect.right = x + cx;
  rec->rect.bottom = y + cy;
  if (cls.makeCore) rec->core = cls.makeCore();

  const bool owned = object == nullptr;
  CWnd* target = owned ? MakeObject(cls) : object;
  rec->object = target;
  rec->objectOwned = owned;
  HWND h = Add(std::move(rec));
  // Handle, table entry and the parent's child list are all in place before WM_CREATE, since its
  // handler may already use them.
  target->m_hWnd = h;
  if (child) Find(cs.hwndParent)->children.push_back(h);

  CREATESTRUCTW copy = cs;
  // A refusal leaves through Destroy, so the object still gets WM_DESTROY and an owned one is
  // retired.
  if (Dispatch(h, WM_CREATE, 0, reinterpret_cast<LPARAM>(&copy)) == -1) {
    Destroy(h);
    return nullptr;
  }
  WindowRecord* r = Find(h);
  if (!r) return nullptr;
  const SIZE client = ClientSize(h);
  Dispatch(h, WM_SIZE, SIZE_RESTORED, MAKELPARAM(client.cx, client.cy));
  if (!Find(h)) return nullptr;
  // A visible top-level window is shown (and announced) once it exists.
  if ((Find(h)->style & (WS_VISIBLE | WS_CHILD)) == WS_VISIBLE) {
    Find(h)->style &= ~WS_VISIBLE;
    ::ShowWindow(h, SW_SHOW);
  }
  return Find(h) ? h : nullptr;
}

bool Destroy(HWND hwnd) {
  WindowRecord* rec = Find(hwnd);
  // The flag makes a second call return false, for instance from a WM_DESTROY handler that
  // destroys its own window again.
  if (!rec || rec->destroying) return false;
  rec->destroying = true;
  // Owned pop-ups go first, as on the target.
  for (HWND top : TopLevelWindows())
    if (WindowRecord* t = Find(top); t && t->owner == hwnd) Destroy(top);
  if (IsAncestorOrSelf(hwnd, ::GetFocus())) input::SetFocusWindow(nullptr);
  if (IsAncestorOrSelf(hwnd, ::GetCapture())) input::SetCaptureWindow(nullptr);
  if (rec->announced && rec->object) UiDriver().WindowDestroyed(*rec->object);
  Dispatch(hwnd, WM_DESTROY, 0, 0);
  if ((rec = Find(hwnd)) == nullptr) return true;
  // A copy, because each child's Destroy erases it from this record's list.
  const std::vector<HWND> children = rec->children;
  for (HWND c : children) Destroy(c);
  Dispatch(hwnd, WM_NCDESTROY, 0, 0);
  rec = Find(hwnd);
  if (!rec) return true;
  if (WindowRecord* p = Find(rec->parent)) {
    auto& kids = p->children;
    kids.erase(std::remove(kids.begin(), kids.end(), hwnd), kids.end());
  }
  // The record leaves the table and m_hWnd is cleared before PostNcDestroy, which may delete the
  // object; nothing touches the object after that.
  std::unique_ptr<WindowRecord> gone = Remove(hwnd);
  CWnd* object = gone->object;
  const bool owned = gone->objectOwned;
  gone.reset();
  if (object) {
    object->m_hWnd = nullptr;
    if (owned) Retire(object);
    else object->PostNcDestroy();
  }
  return true;
}

LRESULT Dispatch(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  WindowRecord* rec = Find(hwnd);
  if (!rec || !rec->object) return 0;
  CWnd* object = rec->object;
  MSG m;
  m.hwnd = hwnd;
  m.message = message;
  m.wParam = wParam;
  m.lParam = lParam;
  t_messages.push_back(m);
  struct Pop {
    ~Pop() {
      t_messages.pop_back();
      // A nested dispatch leaves messages on the stack and keeps the retired objects; only the
      // step from one message to none deletes them.
      if (t_messages.empty()) t_retired.clear();
    }
  } pop;
  return object->WindowProc(message, wParam, lParam);
}

// Points into t_messages, which a nested Dispatch may reallocate; copy the message to keep it
// longer.
const MSG* CurrentMessage() { return t_messages.empty() ? nullptr : &t_messages.back(); }

LRESULT ClassDefProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  WindowRecord* rec = Find(hwnd);
  if (!rec) return 0;
  // Both kinds of registration store DefWindowProcW by default, so it must not count as an own
  // procedure here, or the core would not be asked.
  if (rec->classProc && rec->classProc != &DefWindowProcW)
    return CallWindowProcW(rec->classProc, hwnd, message, wParam, lParam);
  if (rec->core) {
    LRESULT result = 0;
    if (rec->core->DefProc(hwnd, message, wParam, lParam, result)) return result;
  }
  return DefWindowProcW(hwnd, message, wParam, lParam);
}

bool Subclass(HWND hwnd, CWnd* object) {
  WindowRecord* rec = Find(hwnd);
  if (!rec || !object || object->m_hWnd) return false;
  CWnd* old = rec->object;
  if (old && old != object && !rec->objectOwned) return false;  // another object's window
  rec->object = object;
  const bool wasOwned = rec->objectOwned;
  // From here on Destroy calls the object's PostNcDestroy instead of deleting it.
  rec->objectOwned = false;
  object->m_hWnd = hwnd;
  if (old && old != object) {
    old->m_hWnd = nullptr;
    if (wasOwned) Retire(old);
  }
  return true;
}

bool Unsubclass(HWND hwnd) {
  WindowRecord* rec = Find(hwnd);
  if (!rec || rec->objectOwned) return false;
  const WindowClass* cls = FindClass(rec->instance, rec->className);
  // The window still needs a receiver for its messages, so a fresh owned object takes over; the
  // caller's object only loses its handle.
  CWnd* placeholder = cls ? MakeObject(*cls) : new CWnd;
  if (rec->object) rec->object->m_hWnd = nullptr;
  rec->object = placeholder;
  rec->objectOwned = true;
  placeholder->m_hWnd = hwnd;
  return true;
}

LRESULT NotifyParent(HWND control, UINT code) {
  WindowRecord* rec = Find(control);
  if (!rec || !rec->parent) return 0;
  // Id 1001 (0x3E9) with code 0x300 gives wParam 0x030003E9. The id is cut to 16 bits here, while
  // WM_NOTIFY carries it whole.
  return Dispatch(rec->parent, WM_COMMAND, MAKEWPARAM(static_cast<UINT>(rec->id), code),
                  reinterpret_cast<LPARAM>(control));
}

LRESULT NotifyParent(HWND control, NMHDR& header) {
  WindowRecord* rec = Find(control);
  if (!rec || !rec->parent) return 0;
  header.hwndFrom = control;
  header.idFrom = static_cast<UINT_PTR>(static_cast<UINT>(rec->id));
  return Dispatch(rec->parent, WM_NOTIFY, header.idFrom, reinterpret_cast<LPARAM>(&header));
}

HWND& NotifyLockout() {
  thread_local HWND lockout = nullptr;
  return lockout;
}

bool IsAncestorOrSelf(HWND ancestor, HWND hwnd) {
  for (WindowRecord* r = Find(hwnd); r; r = Find(r->parent))
    if (r->hwnd == ancestor) return true;
  return false;
}

bool CanTakeInput(HWND hwnd, std::wstring& why) {
  WindowRecord* rec = Find(hwnd);
  if (!rec) {
    why = L"窗口不存在";
    return false;
  }
  // The window itself is tested first, then its parents upward, and the first obstacle gives the
  // reason; why is untouched on success.
  for (WindowRecord* r = rec; r; r = Find(r->parent)) {
    const std::wstring who = r == rec ? L"它" : L"它的父窗口 " + std::to_wstring(r->id);
    if (!(r->style & WS_VISIBLE)) {
      why = who + L"已隐藏";
      return false;
    }
    if (r->style & WS_DISABLED) {
      why = who + L"已禁用";
      return false;
    }
  }
  return true;
}

SIZE ClientSize(HWND hwnd) {
  SIZE s;
  WindowRecord* rec = Find(hwnd);
  if (!rec) return s;
  RECT in = NonClientInsets(rec->style, rec->exStyle);
  s.cx = std::max<LONG>(0, rec->rect.right - rec->rect.left - in.left - in.right);
  s.cy = std::max<LONG>(0, rec->rect.bottom - rec->rect.top - in.top - in.bottom);
  return s;
}

int TextWidth(const std::wstring& text) {
  int w = 0;
  // "ab宋" measures 6 + 6 + 12 = 24.
  for (wchar_t ch : text) w += ch >= 0x2E80 ? 12 : 6;
  return w;
}

void ClickAt(HWND hwnd, POINT client, bool right, bool doubleClick, UINT extraKeys) {
  POINT screen = client;
  ::ClientToScreen(hwnd, &screen);
  ::SetCursorPos(screen.x, screen.y);
  // The masks keep a negative coordinate in its own half: x = -3 becomes 0xFFFD, which reads back
  // as -3 when taken as a signed 16-bit value.
  const LPARAM at = MAKELPARAM(static_cast<UINT>(client.x) & 0xFFFF, static_cast<UINT>(client.y) & 0xFFFF);
  const UINT button = right ? MK_RBUTTON : MK_LBUTTON;
  const UINT up = right ? WM_RBUTTONUP : WM_LBUTTONUP;
  DeliverInput(hwnd, right ? WM_RBUTTONDOWN : WM_LBUTTONDOWN, button | extraKeys, at);
  if (Find(hwnd)) DeliverInput(hwnd, up, extraKeys, at);
  // A double click is a click and then the second press, as the system
  // reports it: a double-click message only to a class that asks for them.
  bool wantsDouble = false;
  if (WindowRecord* r = Find(hwnd))
    if (const WindowClass* cls = FindClass(r->instance, r->className)) wantsDouble = (cls->info.style & CS_DBLCLKS) != 0;
  // A double click sends down, up, double-click, up; without CS_DBLCLKS the third message is a
  // plain down. The window is looked up before each later step, as a handler may have destroyed
  // it.
  const UINT second = wantsDouble ? (right ? WM_RBUTTONDBLCLK : WM_LBUTTONDBLCLK) : (right ? WM_RBUTTONDOWN : WM_LBUTTONDOWN);
  if (doubleClick && Find(hwnd)) DeliverInput(hwnd, second, button | extraKeys, at);
  if (doubleClick && Find(hwnd)) DeliverInput(hwnd, up, extraKeys, at);
}

}  // namespace qzplat::wm
