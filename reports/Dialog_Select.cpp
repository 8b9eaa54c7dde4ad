#include "reports/Dialog_Select.h"

#include "resources/resource.h"

BEGIN_MESSAGE_MAP(CDialog_Select, CDialog)
END_MESSAGE_MAP()

CDialog_Select::CDialog_Select(CWnd* parent) : CDialog(IDD_SELECT_QDDE_UNIT, parent) {}

void CDialog_Select::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Control(dx, IDC_SELECT_BILL, m_radioBill);
  DDX_Control(dx, IDC_SELECT_QUOTA, m_radioQuota);
}

BOOL CDialog_Select::OnInitDialog() {
  CDialog::OnInitDialog();
  m_radioBill.SetCheck(BST_CHECKED);
  return TRUE;
}

void CDialog_Select::OnOK() {
  m_nChoice = m_radioBill.GetCheck() == BST_CHECKED ? 1 : 0;
  CDialog::OnOK();
}
