/*
 * Builds dialog templates in memory and runs them modally. A derived dialog fills a template from
 * NewTemplate and Item, then RunModal disables the owner, creates the window, lets the UI driver
 * work it and takes everything down again. The result travels through m_nModalResult, which must
 * be read before the window is destroyed.
 */
#include "suite/qzuikit/ui/CCodeTemplateDialog.h"

#include "platform/thread/ui_thread.h"
#include "platform/ui_driver/ui_driver.h"

qzplat::res::DialogTemplate CCodeTemplateDialog::NewTemplate(UINT id, const CString& caption) {
  qzplat::res::DialogTemplate t;
  t.id = id;
  t.caption = caption.GetString();
  t.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_CENTER;
  t.fontName = L"宋体";
  t.pointSize = 9;
  return t;
}

qzplat::res::DialogItemTemplate CCodeTemplateDialog::Item(const wchar_t* statement, const wchar_t* cls,
                                                          const CString& text, int id, DWORD style, int x, int y,
                                                          int cx, int cy) {
  qzplat::res::DialogItemTemplate item;
  item.statement = statement;
  item.className = cls;
  item.text = text.GetString();
  item.id = id;
  item.style = style | WS_VISIBLE;
  item.x = x;
  item.y = y;
  item.cx = cx;
  item.cy = cy;
  return item;
}

INT_PTR CCodeTemplateDialog::RunModal(const qzplat::res::DialogTemplate& t) {
  // One object runs one window at a time; a second call while it is open returns -1.
  if (m_hWnd) return -1;
  CWnd* owner = DefaultOwner();
  HWND ownerHwnd = owner ? owner->m_hWnd : nullptr;
  // Remembers whether the owner was enabled, so that an owner already disabled by an outer dialog
  // stays disabled afterwards.
  const bool disabledOwner = ownerHwnd && ::IsWindowEnabled(ownerHwnd);
  if (disabledOwner) ::EnableWindow(ownerHwnd, FALSE);
  m_nModalResult = -1;
  continueModal_ = true;
  int result = -1;
  if (CreateFromTemplate(t, nullptr, ownerHwnd, true)) {
    // Asked before showing, because the dialog may already have been ended while it was being
    // initialised.
    if (ContinueModal()) {
      ShowWindow(SW_SHOW);
      qzplat::UiThread::Instance().Pump();
      qzplat::UiDriver().RunModal(*this);
      // The driver has nothing more to do: the user cancels.
      if (ContinueModal() && ::IsWindow(m_hWnd)) EndModalLoop(IDCANCEL);
    }
    result = m_nModalResult;
  }
  continueModal_ = false;
  // The owner is enabled before the dialog goes away; otherwise Windows could not activate it and
  // would bring another window to the front.
  if (disabledOwner && ::IsWindow(ownerHwnd)) ::EnableWindow(ownerHwnd, TRUE);
  if (m_hWnd) {
    ShowWindow(SW_HIDE);
    DestroyWindow();
  }
  return result;
}
