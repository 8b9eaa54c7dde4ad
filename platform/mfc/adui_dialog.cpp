#include "platform/mfc/acui_dialog.h"
#include "platform/mfc/adui_dialog.h"

IMPLEMENT_DYNAMIC(CAdUiBaseDialog, CDialog)
IMPLEMENT_DYNAMIC(CAdUiDialog, CAdUiBaseDialog)
IMPLEMENT_DYNAMIC(CAcUiDialog, CAdUiDialog)

BEGIN_MESSAGE_MAP(CAdUiBaseDialog, CDialog)
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(CAdUiDialog, CAdUiBaseDialog)
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(CAcUiDialog, CAdUiDialog)
END_MESSAGE_MAP()

CAdUiBaseDialog::CAdUiBaseDialog(UINT templateId, CWnd* parent, HINSTANCE resources) : CDialog(templateId, parent) {
  m_hTemplateInstance = resources;
}

CAdUiDialog::CAdUiDialog(UINT templateId, CWnd* parent, HINSTANCE resources)
    : CAdUiBaseDialog(templateId, parent, resources) {}

CAcUiDialog::CAcUiDialog(UINT templateId, CWnd* parent, HINSTANCE resources)
    : CAdUiDialog(templateId, parent, resources) {}

void CAdUiBaseDialog::BeginEditorCommand() {
  if (editorDepth_++ > 0 || !m_hWnd) return;
  wasVisible_ = IsWindowVisible() != FALSE;
  ShowWindow(SW_HIDE);
  // A modal dialog's owner takes the user's input while the dialog is away.
  if (IsModal())
    if (CWnd* owner = GetOwner()) owner->EnableWindow(TRUE);
}

void CAdUiBaseDialog::CompleteEditorCommand(BOOL restoreDialogs) {
  if (editorDepth_ == 0 || --editorDepth_ > 0 || !m_hWnd) return;
  if (IsModal())
    if (CWnd* owner = GetOwner()) owner->EnableWindow(FALSE);
  if (restoreDialogs && wasVisible_) {
    ShowWindow(SW_SHOW);
    SetFocus();
  }
}

void CAdUiBaseDialog::CancelEditorCommand() { CompleteEditorCommand(TRUE); }
