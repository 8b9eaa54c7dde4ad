#include "platform/mfc/host_frame.h"

#include "platform/afx_module/acad_frame.h"
#include "platform/mfc/wnd.h"

namespace qzplat {

namespace {
// The menus, tool bars and command line around the drawing view.
constexpr int kHostBarsHeight = 120;
}  // namespace

CWnd* EnsureHostFrame(const wchar_t* caption) {
  if (CWnd* frame = acedGetAcadFrame(); frame && frame->m_hWnd) return frame;
  // Lives as long as the process: it is never destroyed while windows it owns may be.
  static CWnd* const frame = new CWnd;
  if (!frame->m_hWnd) {
    if (!frame->CreateEx(0, nullptr, caption, WS_OVERLAPPEDWINDOW, 0, 0, GetSystemMetrics(SM_CXSCREEN),
                         GetSystemMetrics(SM_CYSCREEN), nullptr, nullptr))
      return nullptr;
    // Shown without ShowWindow: the host's own frame is no window for the UI driver.
    frame->ModifyStyle(0, WS_VISIBLE);
  }
  SetAcadFrame(frame);
  // The drawing view: the frame's client area below the host's bars.
  static CWnd* const view = new CWnd;
  if (!view->m_hWnd) {
    RECT client;
    frame->GetClientRect(&client);
    if (view->CreateEx(0, nullptr, L"", WS_CHILD, 0, kHostBarsHeight, client.right - client.left,
                       client.bottom - client.top - kHostBarsHeight, frame->m_hWnd, nullptr))
      view->ModifyStyle(0, WS_VISIBLE);
  }
  SetAcadDwgView(view->m_hWnd ? view : nullptr);
  return frame;
}

}  // namespace qzplat
