// CWnd: the class library's window, on a window of the stand-in window
// manager. A window is an HWND whose state (text, styles, position,
// children, the control's own data) the window manager keeps; a CWnd is the
// C++ object that the HWND's messages are dispatched to, through the
// object's message map and then the window class's default processing.
//
// Windows belong to the user-interface thread. A call from another thread
// runs there and waits (SendMessage and every CWnd operation), as a
// cross-thread send does on the target; PostMessage queues without waiting.
//
// Windows a dialog template creates get a C++ object of their class
// (CButton for "Button", CTreeCtrl for "SysTreeView32"...; a plain CWnd for
// a registered class such as "CGridCtrl"), so GetDlgItem and a cast to the
// control class work as on the target; DDX_Control or SubclassDlgItem then
// hands the window to the dialog's own member object.
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

#include "platform/mfc/afx_types.h"
#include "platform/mfc/message_map.h"
#include "platform/mfc/ui_call.h"
#include "platform/win/winuser.h"
#include "platform/text/cstring.h"
#include "platform/ui_driver/ui_action.h"

class CDataExchange;
class CFont;
class CMenu;

class CWnd : public CCmdTarget {
  DECLARE_DYNCREATE(CWnd)

 public:
  CWnd();
  explicit CWnd(HWND hwnd);  // a wrapper of a handle (HWND_TOP ...), never destroyed by it
  // Destroys the window when it still exists.
  ~CWnd() override;
  CWnd(const CWnd&) = delete;
  CWnd& operator=(const CWnd&) = delete;

  HWND m_hWnd = nullptr;

  // ------------------------------------------------------------ handles
  HWND GetSafeHwnd() const { return m_hWnd; }
  operator HWND() const { return GetSafeHwnd(); }
  // The object of a window; null for a handle that is not a window.
  static CWnd* FromHandle(HWND hwnd);
  static CWnd* FromHandlePermanent(HWND hwnd) { return FromHandle(hwnd); }
  // Takes a window over from the object that has it (a template's control
  // object); FALSE when this object has a window or the handle is none.
  BOOL SubclassWindow(HWND hwnd);
  BOOL SubclassDlgItem(UINT id, CWnd* parent);
  BOOL Attach(HWND hwnd) { return SubclassWindow(hwnd); }
  // Gives the window back to an object of the window's class.
  HWND UnsubclassWindow();
  HWND Detach() { return UnsubclassWindow(); }
  virtual void PreSubclassWindow();

  // ------------------------------------------------------------ creation
  // className null means the class library's generic window class.
  virtual BOOL Create(LPCTSTR className, LPCTSTR windowName, DWORD style, const RECT& rect,
                      CWnd* parent, UINT id, LPVOID createParam = nullptr);
  virtual BOOL CreateEx(DWORD exStyle, LPCTSTR className, LPCTSTR windowName, DWORD style, int x,
                        int y, int cx, int cy, HWND parent, HMENU idOrMenu, LPVOID param = nullptr);
  BOOL CreateEx(DWORD exStyle, LPCTSTR className, LPCTSTR windowName, DWORD style,
                const RECT& rect, CWnd* parent, UINT id, LPVOID param = nullptr);
  virtual BOOL PreCreateWindow(CREATESTRUCT& cs);
  virtual BOOL DestroyWindow();
  // After the window is gone (WM_NCDESTROY); a class that deletes itself
  // with its window does it here.
  virtual void PostNcDestroy();

  // ------------------------------------------------------------ identity and text
  int GetDlgCtrlID() const;
  int SetDlgCtrlID(int id);
  void SetWindowText(LPCTSTR text);
  int GetWindowText(LPTSTR buffer, int maxCount) const;
  void GetWindowText(CString& text) const;
  int GetWindowTextLength() const;
  CString GetClassName() const;

  // ------------------------------------------------------------ visibility and state
  // Returns whether the window was visible before.
  BOOL ShowWindow(int command);
  // The window and all its parents are visible.
  BOOL IsWindowVisible() const;
  // Returns whether the window was disabled before.
  BOOL EnableWindow(BOOL enable = TRUE);
  BOOL IsWindowEnabled() const;
  DWORD GetStyle() const;
  DWORD GetExStyle() const;
  BOOL ModifyStyle(DWORD remove, DWORD add, UINT swpFlags = 0);
  BOOL ModifyStyleEx(DWORD remove, DWORD add, UINT swpFlags = 0);

  // ------------------------------------------------------------ position and size
  // Positions of a child are in its parent's client coordinates, of any
  // other window in screen coordinates.
  BOOL SetWindowPos(const CWnd* insertAfter, int x, int y, int cx, int cy, UINT flags);
  void MoveWindow(int x, int y, int width, int height, BOOL repaint = TRUE);
  void MoveWindow(LPCRECT rect, BOOL repaint = TRUE);
  void GetWindowRect(LPRECT rect) const;
  void GetClientRect(LPRECT rect) const;
  void ScreenToClient(LPPOINT point) const;
  void ScreenToClient(LPRECT rect) const;
  void ClientToScreen(LPPOINT point) const;
  void ClientToScreen(LPRECT rect) const;
  // Centres on the owner (or alternateOwner), or on the screen when there
  // is none or it is hidden.
  void CenterWindow(CWnd* alternateOwner = nullptr);
  void BringWindowToTop();

  // ------------------------------------------------------------ parents and children
  CWnd* GetParent() const;
  CWnd* SetParent(CWnd* newParent);
  // The owner of a pop-up window; the parent of a child.
  CWnd* GetOwner() const;
  void SetOwner(CWnd* owner);
  CWnd* GetTopLevelParent() const;
  // A direct child by control id.
  CWnd* GetDlgItem(int id) const;
  void GetDlgItem(int id, HWND* hwnd) const;
  CWnd* GetWindow(UINT relation) const;
  CWnd* GetNextWindow(UINT relation = GW_HWNDNEXT) const;
  CWnd* GetTopWindow() const;
  BOOL IsChild(const CWnd* window) const;
  // The descendant with this id, searching children before grandchildren
  // and visible windows before hidden ones; null when none.
  CWnd* FindDescendant(int id) const;

  // ------------------------------------------------------------ focus and capture
  CWnd* SetFocus();
  static CWnd* GetFocus();
  CWnd* SetCapture();
  static CWnd* GetCapture();

  // ------------------------------------------------------------ painting
  // Nothing is drawn; each invalidation is counted (InvalidationCount).
  void Invalidate(BOOL erase = TRUE);
  void InvalidateRect(LPCRECT rect, BOOL erase = TRUE);
  void ValidateRect(LPCRECT rect);
  void UpdateWindow();
  BOOL RedrawWindow(LPCRECT rect = nullptr, HRGN region = nullptr,
                    UINT flags = RDW_INVALIDATE | RDW_ERASE);
  int InvalidationCount() const;
  void SetFont(CFont* font, BOOL redraw = TRUE);
  CFont* GetFont() const;

  // ------------------------------------------------------------ messages
  LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
  BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
  LRESULT SendDlgItemMessage(int id, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
  // The object's processing of one message: its message map, then DefWindowProc.
  virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
  // The window class's default processing.
  virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
  // Finds and calls the message-map entry; FALSE when none took the message.
  virtual BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
  // WM_COMMAND: offered to the control itself (reflection), then to the map.
  virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
  // WM_NOTIFY: offered to the control itself (reflection), then to the map.
  virtual BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result);
  // A notification this window sent to its parent, reflected back to it.
  virtual BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
  // Input is offered here (and to the parents, innermost first) before it
  // is dispatched; TRUE when it was taken.
  virtual BOOL PreTranslateMessage(MSG* msg);
  // Default processing of the message being handled.
  LRESULT Default();

  // ------------------------------------------------------------ dialog items
  void SetDlgItemText(int id, LPCTSTR text);
  int GetDlgItemText(int id, CString& text) const;
  int GetDlgItemText(int id, LPTSTR buffer, int maxCount) const;
  void SetDlgItemInt(int id, UINT value, BOOL isSigned = TRUE);
  UINT GetDlgItemInt(int id, BOOL* translated = nullptr, BOOL isSigned = TRUE) const;
  void CheckDlgButton(int id, UINT check);
  UINT IsDlgButtonChecked(int id) const;
  void CheckRadioButton(int firstId, int lastId, int checkId);
  int GetCheckedRadioButton(int firstId, int lastId);
  // Data exchange with the controls (DoDataExchange); FALSE when a value
  // failed validation (the user was told and the control has the focus).
  BOOL UpdateData(BOOL saveAndValidate = TRUE);
  virtual void DoDataExchange(CDataExchange* dx);

  // ------------------------------------------------------------ modal loop
  virtual BOOL ContinueModal();
  virtual void EndModalLoop(int result);
  int MessageBox(LPCTSTR text, LPCTSTR caption = nullptr, UINT type = MB_OK);

  // ------------------------------------------------------------ timers
  // Timers are kept; the host or a test fires them (qzplat::FireTimer).
  UINT_PTR SetTimer(UINT_PTR id, UINT elapse, void* timerProc = nullptr);
  BOOL KillTimer(UINT_PTR id);

  CMenu* GetMenu() const;

  // ------------------------------------------------------------ user interface drivers
  // What a user sees of this window; by default what its window class shows.
  virtual void DescribeForUi(qzplat::UiDescription& out) const;
  // Does what a user does (see docs/ui-driver.md); by default the window
  // class's actions ("click", "rclick", "key"...). Returns an empty text when
  // done, otherwise the reason it could not be done.
  virtual qzplat::UiActionError PerformUiAction(const qzplat::UiAction& action);

  // Z-order positions for SetWindowPos.
  static const CWnd wndTop;
  static const CWnd wndBottom;
  static const CWnd wndTopMost;
  static const CWnd wndNoTopMost;

 protected:
  // Message handlers' default processing (the class library's afx_msg).
  int OnCreate(LPCREATESTRUCT cs);
  void OnDestroy();
  void OnNcDestroy();
  void OnClose();
  void OnSize(UINT type, int cx, int cy);
  void OnMove(int x, int y);
  void OnShowWindow(BOOL show, UINT status);
  void OnSetFocus(CWnd* oldWnd);
  void OnKillFocus(CWnd* newWnd);
  void OnEnable(BOOL enable);
  void OnPaint();
  void OnTimer(UINT_PTR id);
  BOOL OnEraseBkgnd(CDC* dc);
  HBRUSH OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor);
  LRESULT OnNcHitTest(CPoint point);
  BOOL OnSetCursor(CWnd* wnd, UINT hitTest, UINT message);
  UINT OnGetDlgCode();
  void OnContextMenu(CWnd* wnd, CPoint point);
  void OnSysCommand(UINT id, LPARAM lParam);
  void OnHScroll(UINT code, UINT pos, CScrollBar* bar);
  void OnVScroll(UINT code, UINT pos, CScrollBar* bar);
  void OnMouseMove(UINT flags, CPoint point);
  void OnLButtonDown(UINT flags, CPoint point);
  void OnLButtonUp(UINT flags, CPoint point);
  void OnLButtonDblClk(UINT flags, CPoint point);
  void OnRButtonDown(UINT flags, CPoint point);
  void OnRButtonUp(UINT flags, CPoint point);
  void OnRButtonDblClk(UINT flags, CPoint point);
  BOOL OnMouseWheel(UINT flags, short delta, CPoint point);
  void OnKeyDown(UINT key, UINT repeat, UINT flags);
  void OnKeyUp(UINT key, UINT repeat, UINT flags);
  void OnChar(UINT ch, UINT repeat, UINT flags);

  // Runs f on the user-interface thread (at once when called there) and
  // returns its result; every operation on the window goes through it.
  template <class F>
  static auto OnUiThread(F&& f) -> decltype(f()) {
    return qzplat::CallOnUiThread(std::forward<F>(f));
  }

  DECLARE_MESSAGE_MAP()

  int m_nModalResult = -1;
  bool continueModal_ = false;  // a modal loop runs

 private:
  bool wrapperOnly_ = false;  // wraps a pseudo handle such as HWND_TOPMOST
};

namespace qzplat {

// Delivers input as the message loop does: offered to PreTranslateMessage
// of the target and its parents, innermost first, then sent to the target.
// The message's screen position is the cursor position.
LRESULT DeliverInput(HWND target, UINT message, WPARAM wParam, LPARAM lParam);
// Sends WM_TIMER for a timer of the window; false when it has none.
bool FireTimer(HWND hwnd, UINT_PTR id);
// The screen size for GetSystemMetrics and centring.
void SetScreenSize(int width, int height);

}  // namespace qzplat
