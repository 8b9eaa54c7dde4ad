/*
 * Hands the texts and flags to the UI driver and returns its answer unchanged.
 */
#include "suite/qzuikit/messagebox/Globel_Function_MessageBox.h"

#include "platform/ui_driver/ui_driver.h"

namespace Globel_Function {
int QZMessageBox(const CString& text, const CString& caption, UINT flags) {
  return qzplat::UiDriver().MessageBox(text.str(), caption.str(), flags);
}
}  // namespace Globel_Function
