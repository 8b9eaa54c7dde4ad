/*
 * Lets the user choose one of three ways to treat components with equal names, and keeps the
 * choice as a number for the caller. The caller sets the names, and the restriction to new if
 * wanted, before the dialog opens, because OnInitDialog applies both.
 */
#include "tools/Dialog_KgjCoverMode.h"

#include "resources/resource.h"
#include "suite/qzprojdata/messagebox/UIFunction_MessageBox.h"

BEGIN_MESSAGE_MAP(CDialog_KgjCoverMode, CAcUiDialog)
END_MESSAGE_MAP()

CDialog_KgjCoverMode::CDialog_KgjCoverMode(CWnd* parent) : CAcUiDialog(IDD_DLG_KGJCOVERMODE, parent) {}

int CDialog_KgjCoverMode::ModeFromChecks(bool keep, bool cover, bool add) {
  // The order sets the priority if several flags are true: (true, true, false) gives 2.
  if (keep) return 2;
  if (cover) return 1;
  if (add) return 0;
  return -1;
}

BOOL CDialog_KgjCoverMode::OnInitDialog() {
  CAcUiDialog::OnInitDialog();
  if (auto* list = static_cast<CListCtrl*>(GetDlgItem(IDC_KGJCOVER_LIST))) {
    list->DeleteAllItems();
    for (int i = 0; i < m_names.GetSize(); ++i) list->InsertItem(i, m_names[i]);
  }
  // The new option is preselected and m_mode set to match, so a cancelled dialog reports 0.
  CheckRadioButton(IDC_KGJCOVER_NEW, IDC_KGJCOVER_KEEP, IDC_KGJCOVER_NEW);
  m_mode = 0;
  if (m_onlyNew) {
    if (CWnd* w = GetDlgItem(IDC_KGJCOVER_COVER)) w->EnableWindow(FALSE);
    if (CWnd* w = GetDlgItem(IDC_KGJCOVER_KEEP)) w->EnableWindow(FALSE);
  }
  return TRUE;
}

void CDialog_KgjCoverMode::OnOK() {
  const int mode = ModeFromChecks(IsDlgButtonChecked(IDC_KGJCOVER_KEEP) != 0,
                                  IsDlgButtonChecked(IDC_KGJCOVER_COVER) != 0,
                                  IsDlgButtonChecked(IDC_KGJCOVER_NEW) != 0);
  // With no button checked the dialog stays open and m_mode keeps its value.
  if (mode < 0) {
    UIFunction::QZMessageBox(L"请选择你想要的一项", L"", 0);
    return;
  }
  m_mode = mode;
  CAcUiDialog::OnOK();
}
