// "合法性检查" (dialog 260): the quantity edition's chooser, with four
// checks run by RunHfjcQuantitySteps; the dialog stays shown while they run.
#pragma once
#include "legality/HfjcRun.h"
#include "platform/mfc/acui_dialog.h"
#include "platform/mfc/afxwin.h"

class CDialog_HFJC_Choose : public CAcUiDialog {
 public:
  explicit CDialog_HFJC_Choose(CWnd* parent = nullptr);

  void SetAllChecks(int state);
  void ClearErrList();
  HfjcQuantityBoxes ReadBoxes() const;

 protected:
  BOOL OnInitDialog() override;
  afx_msg void OnButtonAll() { SetAllChecks(BST_CHECKED); }
  afx_msg void OnButtonNone() { SetAllChecks(BST_UNCHECKED); }
  afx_msg void OnButtonStartCheck();
  LRESULT OnKeepFocus(WPARAM, LPARAM) { return 1; }
  DECLARE_MESSAGE_MAP()

 private:
  HfjcFindingList list_;
};
