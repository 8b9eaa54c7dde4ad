// "合法性检查" (dialog 218): the rebar edition's chooser. The ticked checks
// run in the order of RunHfjcRebarSteps while the dialog steps aside for
// the editor; the findings go to the result window and the dialog closes.
#pragma once
#include "legality/HfjcRun.h"
#include "platform/mfc/adui_dialog.h"
#include "platform/mfc/afxwin.h"

class CDialog_GJ_HFJC_Choose : public CAdUiDialog {
 public:
  explicit CDialog_GJ_HFJC_Choose(CWnd* parent = nullptr);

  void SetAllChecks(int state);
  // Deletes the findings and ticks every box.
  void ClearErrList();
  HfjcRebarBoxes ReadBoxes() const;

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
