/*
 * Feeds the text of the virtual Message() either into a caller's buffer or into a message box, so
 * a derived exception changes both by overriding Message() alone.
 */
#include "platform/mfc_file/afx_exception.h"

#include <algorithm>

#include "platform/ui_driver/ui_driver.h"

BOOL CException::GetErrorMessage(LPWSTR buffer, UINT maxChars, UINT* helpContext) const {
  if (helpContext) *helpContext = 0;
  const CString text = Message();
  if (!buffer || maxChars == 0) return FALSE;
  // Keeps one place for the zero: with maxChars 4, "Out of memory." is cut to "Out".
  const std::size_t n = std::min<std::size_t>(static_cast<std::size_t>(text.GetLength()), maxChars - 1);
  std::copy_n(text.GetString(), n, buffer);
  buffer[n] = L'\0';
  return text.IsEmpty() ? FALSE : TRUE;
}

int CException::ReportError(UINT type, UINT messageId) const {
  CString text = Message();
  if (text.IsEmpty() && messageId) text.LoadString(messageId);
  if (text.IsEmpty()) text = L"An unknown error occurred.";
  return qzplat::UiDriver().MessageBox(text.str(), L"", type);
}

CString CMemoryException::Message() const { return CString(L"Out of memory."); }

void AfxThrowMemoryException() { throw new CMemoryException(); }
