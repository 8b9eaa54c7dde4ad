/*
 * Hands the text, caption and flags to the UI driver and returns its answer unchanged.
 */
#include "suite/qzprojdata/messagebox/UIFunction_MessageBox.h"

#include "platform/ui_driver/ui_driver.h"

namespace UIFunction {
int QZMessageBox(const CString& text, const CString& caption, UINT flags) {
  return qzplat::UiDriver().MessageBox(text.str(), caption.str(), flags);
}
}  // namespace UIFunction
