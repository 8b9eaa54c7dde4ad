#include "library/Dialog_QDWH_QdInfo.h"

#include "resources/resource.h"

CDialog_QDWH_QdInfo::CDialog_QDWH_QdInfo(CWnd* parent) : CDialog(IDD_QDWH_QDINFO, parent) {}

BOOL CDialog_QDWH_QdInfo::OnInitDialog() {
  CDialog::OnInitDialog();
  SetDlgItemText(IDC_QDINFO_NUMBER, info_.number);
  SetDlgItemText(IDC_QDINFO_NAME, info_.name);
  SetDlgItemText(IDC_QDINFO_UNIT, info_.unit);
  SetDlgItemText(IDC_QDINFO_CSXM, info_.csxm);
  return TRUE;
}

void CDialog_QDWH_QdInfo::OnOK() {
  GetDlgItemText(IDC_QDINFO_NUMBER, info_.number);
  GetDlgItemText(IDC_QDINFO_NAME, info_.name);
  GetDlgItemText(IDC_QDINFO_UNIT, info_.unit);
  GetDlgItemText(IDC_QDINFO_CSXM, info_.csxm);
  for (CString* t : {&info_.number, &info_.name, &info_.unit, &info_.csxm}) t->Trim();
  CDialog::OnOK();
}
