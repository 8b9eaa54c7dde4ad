// "清单定额选择" (template 220): which list of page "单位工程量" is
// exported, the bill list (radio 232, checked at first) or the quota list.
#pragma once
#include "platform/mfc/afxwin.h"

class CDialog_Select : public CDialog {
 public:
  explicit CDialog_Select(CWnd* parent = nullptr);

  CButton m_radioBill;
  CButton m_radioQuota;
  // After OK: 1 the bill list, 0 the quota list.
  int m_nChoice = 1;

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  DECLARE_MESSAGE_MAP()
};
