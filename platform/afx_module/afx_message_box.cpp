#include "platform/afx_module/afx_message_box.h"

#include <string>

#include "platform/text/cstring.h"
#include "platform/ui_driver/ui_driver.h"

namespace {
std::wstring& Caption() {
  static std::wstring caption = L"qzhost";
  return caption;
}
}  // namespace

int AfxMessageBox(LPCTSTR text, UINT type, UINT) {
  return qzplat::UiDriver().MessageBox(text ? text : L"", Caption(), type);
}

int AfxMessageBox(UINT promptId, UINT type, UINT) {
  CString text;
  text.LoadString(promptId);
  return AfxMessageBox(text.GetString(), type, 0);
}

namespace qzplat {
void SetAfxMessageBoxCaption(const wchar_t* caption) { Caption() = caption ? caption : L""; }
}  // namespace qzplat
