/*
 * Asks how components are to be picked and hands the answer back in SelectMode and ColumnType.
 * OnInitDialog fills the combo and starts on the free choice with the combo hidden; the two radio
 * handlers only show or hide it. The controls are read back in OnOK alone, so after Cancel
 * ColumnType still holds what it held before.
 */
#include "tools/Dlg_PrivateAttr.h"

#include "platform/text/crt.h"
#include "resources/resource.h"

BEGIN_MESSAGE_MAP(CDlg_PrivateAttr, CAcUiDialog)
  ON_BN_CLICKED(IDC_PRIVATEATTR_FREE, &CDlg_PrivateAttr::OnBnClickedFreeSelect)
  ON_BN_CLICKED(IDC_PRIVATEATTR_WALLCOLUMNS, &CDlg_PrivateAttr::OnBnClickedWallColumns)
END_MESSAGE_MAP()

CDlg_PrivateAttr::CDlg_PrivateAttr(CWnd* parent) : CAcUiDialog(IDD_DLG_PRIVATEATTR, parent) {}

void CDlg_PrivateAttr::DoDataExchange(CDataExchange* dx) {
  CAcUiDialog::DoDataExchange(dx);
  DDX_Control(dx, IDC_PRIVATEATTR_COLUMNTYPE, m_columnType);
}

// Splits each entry at its last backslash, so a name may itself contain one: "a\b\201" gives "a\b"
// and "201". An entry without a backslash is both name and value, and empty entries are dropped,
// which keeps both arrays the same length.
void CDlg_PrivateAttr::ParseNamedValues(const CString& list, CStringArray& names, CStringArray& values) {
  names.RemoveAll();
  values.RemoveAll();
  for (int start = 0; start < list.GetLength();) {
    int end = list.Find(L';', start);
    if (end < 0) end = list.GetLength();
    const CString entry = list.Mid(start, end - start);
    start = end + 1;
    const int slash = entry.ReverseFind(L'\\');
    if (entry.IsEmpty()) continue;
    names.Add(slash < 0 ? entry : entry.Left(slash));
    values.Add(slash < 0 ? entry : entry.Mid(slash + 1));
  }
}

BOOL CDlg_PrivateAttr::OnInitDialog() {
  CAcUiDialog::OnInitDialog();
  CenterWindow();
  CheckRadioButton(IDC_PRIVATEATTR_FREE, IDC_PRIVATEATTR_WALLCOLUMNS, IDC_PRIVATEATTR_FREE);
  m_columnType.ShowWindow(SW_HIDE);
  CStringArray names, values;
  ParseNamedValues(kColumnTypes, names, values);
  m_columnType.SetValueArray(names, values);
  m_columnType.SetValue(L"201");
  SelectMode = 0;
  return TRUE;
}

void CDlg_PrivateAttr::OnBnClickedFreeSelect() { m_columnType.ShowWindow(SW_HIDE); }

void CDlg_PrivateAttr::OnBnClickedWallColumns() { m_columnType.ShowWindow(SW_SHOW); }

void CDlg_PrivateAttr::OnOK() {
  SelectMode = IsDlgButtonChecked(IDC_PRIVATEATTR_FREE) == BST_CHECKED ? 0 : 1;
  // Filled in for the free choice too, so it means something only when SelectMode is 1.
  ColumnType = _wtoi(m_columnType.GetValue());
  CAcUiDialog::OnOK();
}
