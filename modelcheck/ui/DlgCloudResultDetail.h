// The rule's texts for one finding (dialog 238, modal): the rule's name,
// the finding's message, the rule's basis and the remedy, read-only.
#pragma once
#include "modelcheck/engine/ComIdErrorInfo.h"
#include "suite/qzfoundation/CDialog_Common.h"
#include "suite/qzuikit/controls/CPngButton.h"

class NDataModelDataSet;

class CDlgCloudResultDetail : public CDialog_Common {
 public:
  explicit CDlgCloudResultDetail(CWnd* parent = nullptr);
  ~CDlgCloudResultDetail() override;

  // The result window's module table; not owned.
  void SetModuleDataSet(const NDataModelDataSet* modules) { modules_ = modules; }
  ComIdErrorInfo finding;
  int checkType = -1;

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  void ShowRuleTexts();
  LRESULT OnNcHitTest(CPoint point);
  HBRUSH OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor);
  void OnPaint();
  void OnBnClickedClose() { CDialog::OnCancel(); }
  void OnBnClickedOk() { CDialog::OnOK(); }
  DECLARE_MESSAGE_MAP()

 private:
  const NDataModelDataSet* modules_ = nullptr;
  CQzImageStatic m_logo, m_band;
  CPngButton m_close, m_ok;
};
