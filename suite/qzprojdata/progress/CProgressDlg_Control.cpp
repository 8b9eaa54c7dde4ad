/*
 * Records each caption, repeats included, but prints one only when it is not empty and differs
 * from the previous call's.
 */
#include "suite/qzprojdata/progress/CProgressDlg_Control.h"

#include "platform/acad/host_console.h"

// The comparison must come before info_ is overwritten, or no caption would count as new.
void CProgressDlg_Control::SetProgressInfo(const CProgressInfo& info) {
  const bool newCaption = !(info.m_strCaption == info_.m_strCaption);
  info_ = info;
  captions_.push_back(info.m_strCaption);
  if (newCaption && !info.m_strCaption.IsEmpty())
    qzplat::HostConsole::Instance().Print(L"\n[progress] " + info.m_strCaption.str());
}
