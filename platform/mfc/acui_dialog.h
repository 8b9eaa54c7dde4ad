// The host's AcUi dialog base, on the AdUi one.
#pragma once
#include "platform/mfc/adui_dialog.h"

class CAcUiDialog : public CAdUiDialog {
  DECLARE_DYNAMIC(CAcUiDialog)

 public:
  explicit CAcUiDialog(UINT templateId, CWnd* parent = nullptr, HINSTANCE resources = nullptr);

 protected:
  DECLARE_MESSAGE_MAP()
};
