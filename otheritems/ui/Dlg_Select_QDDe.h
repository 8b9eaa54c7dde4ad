// CDlg_Select_QDDe (dialog 214): bill quantities ("清单量", the default) or
// consumption quantities ("消耗量").
#pragma once
#include "platform/mfc/afxwin.h"

class CDlg_Select_QDDe : public CDialog {
 public:
  explicit CDlg_Select_QDDe(CWnd* parent = nullptr);

  // 1 when "清单量" was chosen, 0 for "消耗量".
  int m_billFlag = 1;

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
};
