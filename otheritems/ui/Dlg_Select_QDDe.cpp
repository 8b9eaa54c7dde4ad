#include "otheritems/ui/Dlg_Select_QDDe.h"

#include "resources/resource.h"

CDlg_Select_QDDe::CDlg_Select_QDDe(CWnd* parent) : CDialog(IDD_DLG_SELECT_QDDE, parent) {}

BOOL CDlg_Select_QDDe::OnInitDialog() {
  CDialog::OnInitDialog();
  CheckRadioButton(IDC_QDDE_BILL, IDC_QDDE_CONSUMPTION, IDC_QDDE_BILL);
  return TRUE;
}

void CDlg_Select_QDDe::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  // Radio 220 is exchanged as a check box: 1 when it is checked.
  DDX_Check(dx, IDC_QDDE_BILL, m_billFlag);
}
