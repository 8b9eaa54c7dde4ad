// A modal dialog whose template is made in code, not read from a resource
// script: the suite's small pickers and editors, whose controls depend on
// what they show. The derived dialog builds the template with NewTemplate
// and Item and runs it with RunModal from its DoModal.
#pragma once
#include "platform/mfc/dialog.h"
#include "platform/res/resource_model.h"
#include "platform/text/cstring.h"

class CCodeTemplateDialog : public CDialog {
 protected:
  using CDialog::CDialog;

  // A template with the suite's look: a centred modal frame with a caption
  // and a system menu, in 宋体 9 points; no controls yet.
  static qzplat::res::DialogTemplate NewTemplate(UINT id, const CString& caption);
  // One control; it is always visible.
  static qzplat::res::DialogItemTemplate Item(const wchar_t* statement, const wchar_t* cls, const CString& text, int id,
                                              DWORD style, int x, int y, int cx, int cy);

  // Runs the template modally, owned by the host's main frame (disabled
  // meanwhile): IDOK, IDCANCEL or the EndDialog code; -1 when the dialog
  // cannot be made. When the UI driver has nothing more to do the dialog
  // ends with IDCANCEL, as a user who closes it.
  INT_PTR RunModal(const qzplat::res::DialogTemplate& t);
};
