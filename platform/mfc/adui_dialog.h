// The host's dialog bases (its AdUi and AcUi libraries). A dialog can step
// aside while the user works in the drawing: BeginEditorCommand hides it
// and gives the input back to the host's frame; CompleteEditorCommand
// shows it again and, for a modal dialog, takes the frame's input again.
#pragma once
#include "platform/mfc/dialog.h"

// The host asks a window whether it keeps the focus; the module's dialogs answer 1.
constexpr UINT WM_ACAD_KEEPFOCUS = 0x7101;

class CAdUiBaseDialog : public CDialog {
  DECLARE_DYNAMIC(CAdUiBaseDialog)

 public:
  explicit CAdUiBaseDialog(UINT templateId, CWnd* parent = nullptr, HINSTANCE resources = nullptr);

  void BeginEditorCommand();
  void CompleteEditorCommand(BOOL restoreDialogs = TRUE);
  // The interaction was cancelled: the dialog comes back as after Complete.
  void CancelEditorCommand();
  // True between BeginEditorCommand and its Complete or Cancel.
  bool IsEditorCommandActive() const { return editorDepth_ > 0; }

 protected:
  DECLARE_MESSAGE_MAP()

 private:
  int editorDepth_ = 0;
  bool wasVisible_ = false;
};

class CAdUiDialog : public CAdUiBaseDialog {
  DECLARE_DYNAMIC(CAdUiDialog)

 public:
  explicit CAdUiDialog(UINT templateId, CWnd* parent = nullptr, HINSTANCE resources = nullptr);

 protected:
  DECLARE_MESSAGE_MAP()
};
