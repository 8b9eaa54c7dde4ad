// Message maps in the class library's form: a class declares its map with
// DECLARE_MESSAGE_MAP() and fills it between BEGIN_MESSAGE_MAP(class, base)
// and END_MESSAGE_MAP(); a message not in a class's map is looked up in its
// base class's map. Each entry calls a member of the class with the
// message's arguments unpacked as the class library unpacks them.
#pragma once
#include "platform/mfc/afx_types.h"
#include "platform/mfc/object.h"
#include "platform/win/winuser.h"

class CCmdTarget;
class CWnd;
class CDC;
class CScrollBar;

// Calls the handler of one entry; false when the handler declined (the _EX
// forms), so the search goes on.
using AFX_PMSG_THUNK = bool (*)(CCmdTarget* target, UINT message, WPARAM wParam, LPARAM lParam,
                                LRESULT* result);

// One row of a message map. The array carries no length, so the all-zero row with a null pfn that
// END_MESSAGE_MAP appends is what marks its end.
struct AFX_MSGMAP_ENTRY {
  UINT nMessage;   // window message; WM_COMMAND / WM_NOTIFY for control notifications
  UINT nCode;      // notification code, or the control-colour type
  UINT nID;        // first control or command id
  UINT nLastID;    // last id of a range; nID for one id
  // A lambda without captures, made by QZ_MSG_THUNK, which is why it fits in a plain function
  // pointer. It casts the target to the map's class unchecked, so a row may only be called on an
  // object of that class or of one derived from it.
  AFX_PMSG_THUNK pfn;
};

// Ties one class's rows to the map of its base. The base is held as a function rather than as a
// pointer to its map, so each map can be built when it is first asked for and no initialisation
// order between source files matters.
struct AFX_MSGMAP {
  const AFX_MSGMAP* (*pfnGetBaseMap)();
  const AFX_MSGMAP_ENTRY* lpEntries;
};

// Command ids of menus and buttons come with this code (= BN_CLICKED).
constexpr UINT CN_COMMAND = 0;

struct AFX_CMDHANDLERINFO {
  CCmdTarget* pTarget = nullptr;
};

// Root of the objects that take messages through maps. A search starts at GetMessageMap, which
// gives the map of the object's real class, and climbs through pfnGetBaseMap.
class CCmdTarget : public CObject {
  DECLARE_DYNAMIC(CCmdTarget)
 public:
  // Routes a command (a WM_COMMAND id and code; extra is the control's
  // HWND, or null for a menu) through the message map; TRUE when handled.
  // With handlerInfo it only tells whether a handler exists.
  virtual BOOL OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* handlerInfo);

  // The entry of this object's maps (the class's, then its bases') that
  // takes the message, or null.
  const AFX_MSGMAP_ENTRY* FindMessageEntry(UINT message, UINT code, UINT id) const;
  // Offers the message to each matching entry in turn until one takes it.
  // The entries are found by lookup; the handlers see message.
  bool DispatchToMap(UINT lookup, UINT code, UINT id, UINT message, WPARAM wParam, LPARAM lParam,
                     LRESULT* result);

 protected:
  // Static, so that a derived class's map can store its address and reach exactly this class's
  // map; a virtual call would lead back to the most derived one. Protected access is enough
  // because the code that takes the address is itself a member of the derived class.
  static const AFX_MSGMAP* GetThisMessageMap();
  virtual const AFX_MSGMAP* GetMessageMap() const;
};

// Leaves the class in its protected section, so members declared after it need an access label of
// their own if they are to be public.
#define DECLARE_MESSAGE_MAP()                     \
 protected:                                       \
  static const AFX_MSGMAP* GetThisMessageMap();   \
  const AFX_MSGMAP* GetMessageMap() const override;

// Opens a function body and an array that only END_MESSAGE_MAP closes, so the two must stand as a
// pair with nothing but entry macros between them. Each entry brings its own trailing comma.
// ThisClass is the name through which the thunks cast their target, so entries compile only inside
// this body.
#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                 \
  const AFX_MSGMAP* theClass::GetMessageMap() const { return GetThisMessageMap(); } \
  const AFX_MSGMAP* theClass::GetThisMessageMap() {                            \
    using ThisClass [[maybe_unused]] = theClass;                               \
    using TheBaseClass = baseClass;                                            \
    static const AFX_MSGMAP_ENTRY qzMessageEntries[] = {

// Adds the end row and builds the map beside it. Both are function-local statics, so they are made
// once and the returned pointer stays valid until the program ends.
#define END_MESSAGE_MAP()                                                      \
  {0, 0, 0, 0, nullptr}};                                                      \
    static const AFX_MSGMAP qzMessageMap = {&TheBaseClass::GetThisMessageMap, &qzMessageEntries[0]}; \
    return &qzMessageMap;                                                      \
  }

// The body of one entry's thunk: t is the object as ThisClass, w, l the
// message's parameters and r the result.
#define QZ_MSG_THUNK(...)                                                           \
  [](CCmdTarget* qzTarget, UINT qzMsg, WPARAM w, LPARAM l, LRESULT* r) -> bool {    \
    ThisClass* t = static_cast<ThisClass*>(qzTarget);                               \
    (void)t; (void)qzMsg; (void)w; (void)l; (void)r;                                \
    __VA_ARGS__                                                                     \
  }

// ------------------------------------------------------------ commands
#define ON_COMMAND(id, memberFxn) \
  {WM_COMMAND, CN_COMMAND, static_cast<UINT>(id), static_cast<UINT>(id), QZ_MSG_THUNK((t->*(memberFxn))(); *r = 0; return true;)},
// The handler takes the command id and returns whether it dealt with the command; zero lets the
// search go on to further entries. The result is zeroed before the call because the call is part
// of the return statement.
#define ON_COMMAND_EX(id, memberFxn) \
  {WM_COMMAND, CN_COMMAND, static_cast<UINT>(id), static_cast<UINT>(id), QZ_MSG_THUNK(*r = 0; return (t->*(memberFxn))(static_cast<UINT>(LOWORD(w))) != 0;)},
// One row covers both ends of the range, and the handler is told which id came. With ids 100 to
// 103, command 102 calls the handler with 102.
#define ON_COMMAND_RANGE(id, idLast, memberFxn) \
  {WM_COMMAND, CN_COMMAND, static_cast<UINT>(id), static_cast<UINT>(idLast), QZ_MSG_THUNK((t->*(memberFxn))(static_cast<UINT>(LOWORD(w))); *r = 0; return true;)},
// The handler takes no arguments, since the row already fixes both the code and the control.
#define ON_CONTROL(code, id, memberFxn) \
  {WM_COMMAND, static_cast<UINT>(code), static_cast<UINT>(id), static_cast<UINT>(id), QZ_MSG_THUNK((t->*(memberFxn))(); *r = 0; return true;)},
// Several controls share one handler here, so it receives the control's id from the low word of w
// to tell them apart.
#define ON_CONTROL_RANGE(code, id, idLast, memberFxn) \
  {WM_COMMAND, static_cast<UINT>(code), static_cast<UINT>(id), static_cast<UINT>(idLast), QZ_MSG_THUNK((t->*(memberFxn))(static_cast<UINT>(LOWORD(w))); *r = 0; return true;)},
// For a control class that handles its own notification. The shifted message number keeps these
// rows apart from the WM_COMMAND rows for the control's children, and the ids are 0 because the
// receiver is the control itself.
#define ON_CONTROL_REFLECT(code, memberFxn) \
  {WM_REFLECT_BASE + WM_COMMAND, static_cast<UINT>(code), 0, 0, QZ_MSG_THUNK((t->*(memberFxn))(); *r = 0; return true;)},
// A zero return from the handler declines the reflected notification.
#define ON_CONTROL_REFLECT_EX(code, memberFxn) \
  {WM_REFLECT_BASE + WM_COMMAND, static_cast<UINT>(code), 0, 0, QZ_MSG_THUNK(*r = 0; return (t->*(memberFxn))() != 0;)},

// BN_CLICKED is 0, the same as CN_COMMAND, so this makes the same row as ON_COMMAND for that id.
// Using both for one id in a map gives two entries that compete for the same message.
#define ON_BN_CLICKED(id, memberFxn) ON_CONTROL(BN_CLICKED, id, memberFxn)
#define ON_BN_DOUBLECLICKED(id, memberFxn) ON_CONTROL(BN_DOUBLECLICKED, id, memberFxn)
#define ON_BN_SETFOCUS(id, memberFxn) ON_CONTROL(BN_SETFOCUS, id, memberFxn)
#define ON_BN_KILLFOCUS(id, memberFxn) ON_CONTROL(BN_KILLFOCUS, id, memberFxn)
#define ON_EN_CHANGE(id, memberFxn) ON_CONTROL(EN_CHANGE, id, memberFxn)
#define ON_EN_UPDATE(id, memberFxn) ON_CONTROL(EN_UPDATE, id, memberFxn)
#define ON_EN_SETFOCUS(id, memberFxn) ON_CONTROL(EN_SETFOCUS, id, memberFxn)
#define ON_EN_KILLFOCUS(id, memberFxn) ON_CONTROL(EN_KILLFOCUS, id, memberFxn)
#define ON_EN_MAXTEXT(id, memberFxn) ON_CONTROL(EN_MAXTEXT, id, memberFxn)
#define ON_CBN_SELCHANGE(id, memberFxn) ON_CONTROL(CBN_SELCHANGE, id, memberFxn)
#define ON_CBN_DBLCLK(id, memberFxn) ON_CONTROL(CBN_DBLCLK, id, memberFxn)
#define ON_CBN_SETFOCUS(id, memberFxn) ON_CONTROL(CBN_SETFOCUS, id, memberFxn)
#define ON_CBN_KILLFOCUS(id, memberFxn) ON_CONTROL(CBN_KILLFOCUS, id, memberFxn)
#define ON_CBN_EDITCHANGE(id, memberFxn) ON_CONTROL(CBN_EDITCHANGE, id, memberFxn)
#define ON_CBN_EDITUPDATE(id, memberFxn) ON_CONTROL(CBN_EDITUPDATE, id, memberFxn)
#define ON_CBN_DROPDOWN(id, memberFxn) ON_CONTROL(CBN_DROPDOWN, id, memberFxn)
#define ON_CBN_CLOSEUP(id, memberFxn) ON_CONTROL(CBN_CLOSEUP, id, memberFxn)
#define ON_CBN_SELENDOK(id, memberFxn) ON_CONTROL(CBN_SELENDOK, id, memberFxn)
#define ON_CBN_SELENDCANCEL(id, memberFxn) ON_CONTROL(CBN_SELENDCANCEL, id, memberFxn)
#define ON_LBN_SELCHANGE(id, memberFxn) ON_CONTROL(LBN_SELCHANGE, id, memberFxn)
#define ON_LBN_DBLCLK(id, memberFxn) ON_CONTROL(LBN_DBLCLK, id, memberFxn)
#define ON_LBN_SETFOCUS(id, memberFxn) ON_CONTROL(LBN_SETFOCUS, id, memberFxn)
#define ON_LBN_KILLFOCUS(id, memberFxn) ON_CONTROL(LBN_KILLFOCUS, id, memberFxn)
#define ON_STN_CLICKED(id, memberFxn) ON_CONTROL(STN_CLICKED, id, memberFxn)
#define ON_STN_DBLCLK(id, memberFxn) ON_CONTROL(STN_DBLCLK, id, memberFxn)

// ------------------------------------------------------------ notifications
#define ON_NOTIFY(code, id, memberFxn) \
  {WM_NOTIFY, static_cast<UINT>(code), static_cast<UINT>(id), static_cast<UINT>(id), QZ_MSG_THUNK((t->*(memberFxn))(reinterpret_cast<NMHDR*>(l), r); return true;)},
// The handler gets the sender's id from the notification header and writes the reply through r
// itself. Its return value says only whether the search ends, not what the sender receives.
#define ON_NOTIFY_EX(code, id, memberFxn) \
  {WM_NOTIFY, static_cast<UINT>(code), static_cast<UINT>(id), static_cast<UINT>(id), QZ_MSG_THUNK(return (t->*(memberFxn))(static_cast<UINT>(reinterpret_cast<NMHDR*>(l)->idFrom), reinterpret_cast<NMHDR*>(l), r) != 0;)},
// As the row covers several controls, the id passed on is read from idFrom; l must therefore point
// to a filled NMHDR.
#define ON_NOTIFY_RANGE(code, id, idLast, memberFxn) \
  {WM_NOTIFY, static_cast<UINT>(code), static_cast<UINT>(id), static_cast<UINT>(idLast), QZ_MSG_THUNK((t->*(memberFxn))(static_cast<UINT>(reinterpret_cast<NMHDR*>(l)->idFrom), reinterpret_cast<NMHDR*>(l), r); return true;)},
// The thunk does not set the result, unlike the command forms; the reply is whatever the handler
// stores through its second argument.
#define ON_NOTIFY_REFLECT(code, memberFxn) \
  {WM_REFLECT_BASE + WM_NOTIFY, static_cast<UINT>(code), 0, 0, QZ_MSG_THUNK((t->*(memberFxn))(reinterpret_cast<NMHDR*>(l), r); return true;)},
// The handler can fill the result and still return zero, in which case the entry counts as
// declined.
#define ON_NOTIFY_REFLECT_EX(code, memberFxn) \
  {WM_REFLECT_BASE + WM_NOTIFY, static_cast<UINT>(code), 0, 0, QZ_MSG_THUNK(return (t->*(memberFxn))(reinterpret_cast<NMHDR*>(l), r) != 0;)},

// ------------------------------------------------------------ window messages
#define ON_MESSAGE(message, memberFxn) \
  {static_cast<UINT>(message), 0, 0, 0, QZ_MSG_THUNK(*r = (t->*(memberFxn))(w, l); return true;)},

// For handlers without a return value: the message is always taken and answered with 0. The call
// is a variadic argument because its text may contain commas.
#define QZ_ON_VOID(message, ...) {message, 0, 0, 0, QZ_MSG_THUNK(t->__VA_ARGS__; *r = 0; return true;)},
// Takes the halves of l as signed, since coordinates can lie left of or above the origin:
// 0x0005FFFE gives x = -2, y = 5.
#define QZ_POINT_OF(l) CPoint(GET_X_LPARAM(l), GET_Y_LPARAM(l))

// The handler's value goes back to the sender unchanged; by the Windows convention -1 refuses the
// window and 0 lets creation go on.
#define ON_WM_CREATE() {WM_CREATE, 0, 0, 0, QZ_MSG_THUNK(*r = t->OnCreate(reinterpret_cast<LPCREATESTRUCT>(l)); return true;)},
#define ON_WM_DESTROY() QZ_ON_VOID(WM_DESTROY, OnDestroy())
#define ON_WM_NCDESTROY() QZ_ON_VOID(WM_NCDESTROY, OnNcDestroy())
#define ON_WM_CLOSE() QZ_ON_VOID(WM_CLOSE, OnClose())
// Width and height are read as unsigned words, unlike the signed position in WM_MOVE: l =
// 0x00C80140 gives 320 by 200.
#define ON_WM_SIZE() QZ_ON_VOID(WM_SIZE, OnSize(static_cast<UINT>(w), LOWORD(static_cast<std::uintptr_t>(l)), HIWORD(static_cast<std::uintptr_t>(l))))
#define ON_WM_MOVE() QZ_ON_VOID(WM_MOVE, OnMove(GET_X_LPARAM(l), GET_Y_LPARAM(l)))
#define ON_WM_SHOWWINDOW() QZ_ON_VOID(WM_SHOWWINDOW, OnShowWindow(static_cast<BOOL>(w), static_cast<UINT>(l)))
// w is the window that loses the focus, and may be null. In WM_KILLFOCUS it is the window that
// gains it.
#define ON_WM_SETFOCUS() QZ_ON_VOID(WM_SETFOCUS, OnSetFocus(CWnd::FromHandle(reinterpret_cast<HWND>(w))))
#define ON_WM_KILLFOCUS() QZ_ON_VOID(WM_KILLFOCUS, OnKillFocus(CWnd::FromHandle(reinterpret_cast<HWND>(w))))
#define ON_WM_ENABLE() QZ_ON_VOID(WM_ENABLE, OnEnable(static_cast<BOOL>(w)))
#define ON_WM_PAINT() QZ_ON_VOID(WM_PAINT, OnPaint())
#define ON_WM_TIMER() QZ_ON_VOID(WM_TIMER, OnTimer(static_cast<UINT_PTR>(w)))
// A nonzero answer tells the sender that the background has been erased.
#define ON_WM_ERASEBKGND() {WM_ERASEBKGND, 0, 0, 0, QZ_MSG_THUNK(*r = t->OnEraseBkgnd(CDC::FromHandle(reinterpret_cast<HDC>(w))); return true;)},
// One entry serves every control-colour message; nCtlColor tells which.
#define ON_WM_CTLCOLOR() {WM_CTLCOLOR, 0, 0, 0, QZ_MSG_THUNK(*r = reinterpret_cast<LRESULT>(t->OnCtlColor(CDC::FromHandle(reinterpret_cast<HDC>(w)), CWnd::FromHandle(reinterpret_cast<HWND>(l)), qzMsg - WM_CTLCOLORMSGBOX)); return true;)},
// A null brush from CtlColor declines the message, so the search goes on. The type comes from
// qzMsg, which must be the plain message number and not the reflected one: WM_CTLCOLORSTATIC gives
// 0x138 - 0x132 = 6, which is CTLCOLOR_STATIC.
#define ON_WM_CTLCOLOR_REFLECT() {WM_REFLECT_BASE + WM_CTLCOLOR, 0, 0, 0, QZ_MSG_THUNK(*r = reinterpret_cast<LRESULT>(t->CtlColor(CDC::FromHandle(reinterpret_cast<HDC>(w)), qzMsg - WM_CTLCOLORMSGBOX)); return *r != 0;)},
// The point is in screen coordinates, not relative to the window.
#define ON_WM_NCHITTEST() {WM_NCHITTEST, 0, 0, 0, QZ_MSG_THUNK(*r = t->OnNcHitTest(QZ_POINT_OF(l)); return true;)},
#define ON_WM_SETCURSOR() {WM_SETCURSOR, 0, 0, 0, QZ_MSG_THUNK(*r = t->OnSetCursor(CWnd::FromHandle(reinterpret_cast<HWND>(w)), LOWORD(static_cast<std::uintptr_t>(l)), HIWORD(static_cast<std::uintptr_t>(l))); return true;)},
#define ON_WM_GETDLGCODE() {WM_GETDLGCODE, 0, 0, 0, QZ_MSG_THUNK(*r = t->OnGetDlgCode(); return true;)},
// The point is in screen coordinates. When the menu is asked for from the keyboard, l is -1 and
// the signed halves give the point (-1, -1), which handlers can test for.
#define ON_WM_CONTEXTMENU() QZ_ON_VOID(WM_CONTEXTMENU, OnContextMenu(CWnd::FromHandle(reinterpret_cast<HWND>(w)), QZ_POINT_OF(l)))
// w is passed whole. Windows uses its low four bits internally, so a handler should mask with
// 0xFFF0 before comparing it with an SC_ value.
#define ON_WM_SYSCOMMAND() QZ_ON_VOID(WM_SYSCOMMAND, OnSysCommand(static_cast<UINT>(w), l))
// l is the scroll bar control, or null when the window's own bar is scrolled. The reinterpret_cast
// works even where CScrollBar is only declared, but it adjusts no address and so relies on CWnd
// lying at the start of the object.
#define ON_WM_HSCROLL() QZ_ON_VOID(WM_HSCROLL, OnHScroll(LOWORD(w), HIWORD(w), reinterpret_cast<CScrollBar*>(CWnd::FromHandle(reinterpret_cast<HWND>(l)))))
#define ON_WM_VSCROLL() QZ_ON_VOID(WM_VSCROLL, OnVScroll(LOWORD(w), HIWORD(w), reinterpret_cast<CScrollBar*>(CWnd::FromHandle(reinterpret_cast<HWND>(l)))))

#define ON_WM_MOUSEMOVE() QZ_ON_VOID(WM_MOUSEMOVE, OnMouseMove(static_cast<UINT>(w), QZ_POINT_OF(l)))
#define ON_WM_LBUTTONDOWN() QZ_ON_VOID(WM_LBUTTONDOWN, OnLButtonDown(static_cast<UINT>(w), QZ_POINT_OF(l)))
#define ON_WM_LBUTTONUP() QZ_ON_VOID(WM_LBUTTONUP, OnLButtonUp(static_cast<UINT>(w), QZ_POINT_OF(l)))
#define ON_WM_LBUTTONDBLCLK() QZ_ON_VOID(WM_LBUTTONDBLCLK, OnLButtonDblClk(static_cast<UINT>(w), QZ_POINT_OF(l)))
#define ON_WM_RBUTTONDOWN() QZ_ON_VOID(WM_RBUTTONDOWN, OnRButtonDown(static_cast<UINT>(w), QZ_POINT_OF(l)))
#define ON_WM_RBUTTONUP() QZ_ON_VOID(WM_RBUTTONUP, OnRButtonUp(static_cast<UINT>(w), QZ_POINT_OF(l)))
#define ON_WM_RBUTTONDBLCLK() QZ_ON_VOID(WM_RBUTTONDBLCLK, OnRButtonDblClk(static_cast<UINT>(w), QZ_POINT_OF(l)))
// The distance is the high word taken as signed, so 0xFF88 becomes -120, one notch towards the
// user. The point is in screen coordinates.
#define ON_WM_MOUSEWHEEL() {WM_MOUSEWHEEL, 0, 0, 0, QZ_MSG_THUNK(*r = t->OnMouseWheel(LOWORD(w), static_cast<short>(HIWORD(w)), QZ_POINT_OF(l)); return true;)},
// The low word of l is the repeat count and the high word holds the scan code and key flags.
#define ON_WM_KEYDOWN() QZ_ON_VOID(WM_KEYDOWN, OnKeyDown(static_cast<UINT>(w), LOWORD(static_cast<std::uintptr_t>(l)), HIWORD(static_cast<std::uintptr_t>(l))))
#define ON_WM_KEYUP() QZ_ON_VOID(WM_KEYUP, OnKeyUp(static_cast<UINT>(w), LOWORD(static_cast<std::uintptr_t>(l)), HIWORD(static_cast<std::uintptr_t>(l))))
#define ON_WM_CHAR() QZ_ON_VOID(WM_CHAR, OnChar(static_cast<UINT>(w), LOWORD(static_cast<std::uintptr_t>(l)), HIWORD(static_cast<std::uintptr_t>(l))))
