/*
 * Shows three measured texts and turns the user's pick into a kind and a value. The caller hands
 * in the texts with SetResults before the dialog opens, since they are written to the controls
 * only in OnInitDialog, and reads m_resultKind and m_resultValue after OK.
 */
#include "otheritems/ui/Dialog_SelectResult.h"

#include "resources/resource.h"
#include "suite/qzprojdata/messagebox/UIFunction_MessageBox.h"

CDialog_SelectResult::CDialog_SelectResult(CWnd* parent) : CDialog_Common(IDD_DIALOG_SELECTRESULT, parent) {}

void CDialog_SelectResult::SetResults(const CString& length, const CString& area, const CString& volume) {
  m_length = length;
  m_area = area;
  m_volume = volume;
}

BOOL CDialog_SelectResult::OnInitDialog() {
  CDialog_Common::OnInitDialog();
  SetDlgItemText(IDC_RESULT_LENGTH, m_length);
  SetDlgItemText(IDC_RESULT_AREA, m_area);
  SetDlgItemText(IDC_RESULT_VOLUME, m_volume);
  return TRUE;
}

void CDialog_SelectResult::OnOK() {
  // Cleared first, so a refused OK leaves no earlier choice behind; Cancel does not pass here.
  m_resultKind = 0;
  m_resultValue.Empty();
  // The boxes are read back because the chosen value must be the text as it stands now.
  GetDlgItemText(IDC_RESULT_LENGTH, m_length);
  GetDlgItemText(IDC_RESULT_AREA, m_area);
  GetDlgItemText(IDC_RESULT_VOLUME, m_volume);
  const otheritems::ResultChoice choice =
      otheritems::ChooseResult(IsDlgButtonChecked(IDC_TAKE_LENGTH) != 0, IsDlgButtonChecked(IDC_TAKE_AREA) != 0,
                               IsDlgButtonChecked(IDC_TAKE_VOLUME) != 0, m_length, m_area, m_volume);
  if (choice.kind == otheritems::ResultKind::None) {
    UIFunction::QZMessageBox(otheritems::kChooseOneText, L"", 0);
    return;
  }
  m_resultKind = static_cast<int>(choice.kind);
  m_resultValue = choice.value;
  CDialog_Common::OnOK();
}
