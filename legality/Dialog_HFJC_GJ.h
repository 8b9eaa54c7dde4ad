// "检查结果" (dialog 261): the legality check's modeless result window,
// held in the module global HfjcResultDlg from its first creation by a
// chooser until unload. The tree grid shows the rows of HfjcResultView;
// selecting a row highlights its entities and queues the zoom to them;
// closing hides the window and lets the floors switch again.
#pragma once
#include "legality/HfjcResultView.h"
#include "platform/mfc/acui_dialog.h"
#include "platform/mfc/afxwin.h"
#include "suite/qztreegrid/CTreeGridCtrlForDataSet.h"

class CDialog_HFJC_GJ : public CAcUiDialog {
 public:
  explicit CDialog_HFJC_GJ(CWnd* parent = nullptr);
  ~CDialog_HFJC_GJ() override;

  // Fills the window from the records (copied).
  void SetCheckResult(CArray<CHFJC_ErrInfo*>& list);
  const HfjcResultView& View() const { return view_; }

  // Shows the records in the one result window: made (or its window made
  // again) when needed, centred, shown, then filled.
  static void ShowResults(CArray<CHFJC_ErrInfo*>& list);

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;
  afx_msg void OnGridSelChanged(NMHDR* nm, LRESULT* result);
  LRESULT OnKeepFocus(WPARAM, LPARAM) { return 1; }
  DECLARE_MESSAGE_MAP()

 private:
  CTreeGridCtrlForDataSet m_grid;
  HfjcResultView view_;
};
