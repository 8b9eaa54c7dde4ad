/*
 * Edits one ration's number, name and unit in a member copy that the caller sets before opening
 * and reads after OK.
 */
#include "library/Dialog_DEWN_DEInfo.h"

#include "library/LibraryUi.h"
#include "resources/resource.h"

CDialog_DEWN_DEInfo::CDialog_DEWN_DEInfo(CWnd* parent) : CDialog(IDD_DEWN_DEINFO, parent) {}

void CDialog_DEWN_DEInfo::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Control(dx, IDC_DEINFO_UNIT, m_unit);
}

BOOL CDialog_DEWN_DEInfo::OnInitDialog() {
  CDialog::OnInitDialog();
  SetDlgItemText(IDC_DEINFO_NUMBER, info_.number);
  SetDlgItemText(IDC_DEINFO_NAME, info_.name);
  // The list is supplied first, then the current unit is set as the value.
  m_unit.SetDataList(library::UnitList());
  m_unit.SetValue(info_.unit);
  return TRUE;
}

void CDialog_DEWN_DEInfo::OnOK() {
  GetDlgItemText(IDC_DEINFO_NUMBER, info_.number);
  GetDlgItemText(IDC_DEINFO_NAME, info_.name);
  // Fields change only on OK, so after a cancel GetQuotaInfo still returns the texts given.
  info_.unit = m_unit.GetValue();
  info_.number.Trim();
  info_.name.Trim();
  info_.unit.Trim();
  CDialog::OnOK();
}
