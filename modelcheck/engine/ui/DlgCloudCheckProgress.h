// The model check's progress window (dialog 230, modeless): a bar, the
// percentage, one list row per check that has reported, and the stop
// button. A thin shell over CCloudCheckProgressModel, which decides what
// it shows; the runners report to it through ICloudCheckProgress, also
// from a worker thread, and each report's control work runs on the
// user-interface thread.
#pragma once
#include "modelcheck/engine/CloudCheckProgressModel.h"
#include "platform/mfc/button.h"
#include "platform/mfc/list_ctrl.h"
#include "platform/mfc/progress_ctrl.h"
#include "platform/mfc/static_ctrl.h"
#include "suite/qzfoundation/CDialog_Common.h"

class CDlgCloudCheckProgress : public CDialog_Common, public ICloudCheckProgress {
 public:
  // Rule names from every row of the module set, weights of the check
  // types given; the window itself is made by Create(230, parent).
  CDlgCloudCheckProgress(const NDataModelDataSet* moduleSet, const AcArray<int>& checkTypes, CWnd* parent = nullptr);
  ~CDlgCloudCheckProgress() override;

  // Before a run: the model reset for the check types, the rows deleted,
  // the bar's range set, the stop cleared.
  void ResetForRun(const NDataModelDataSet* moduleSet, const AcArray<int>& checkTypes);

  void UpdateProgress(int checkType, const CString& text, double fraction) override;
  bool IsStopRequested() const override { return model_.IsStopRequested(); }
  void ClearStop() override { model_.ClearStop(); }
  void Repaint() override;

  const CCloudCheckProgressModel& Model() const { return model_; }

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  void OnCancel() override;
  void OnBnClickedStop();
  void OnBnClickedClose();

  DECLARE_MESSAGE_MAP()

 private:
  // The bar's range and position and the percentage, from the model.
  void ShowBar();

  CCloudCheckProgressModel model_;
  CProgressCtrl m_bar;
  CStatic m_percent;
  CButton m_stop;
  CListCtrl m_list;
};
