/*
 * Asks for one chapter name; the text is read back and trimmed only on OK, so a cancel keeps the
 * earlier value.
 */
#include "library/Dialog_DEWH_ChapterInfo.h"

#include "resources/resource.h"

CDialog_DEWH_ChapterInfo::CDialog_DEWH_ChapterInfo(CWnd* parent) : CDialog(IDD_DEWH_CHAPTERINFO, parent) {}

BOOL CDialog_DEWH_ChapterInfo::OnInitDialog() {
  CDialog::OnInitDialog();
  SetDlgItemText(IDC_CHAPTERINFO_NAME, name_);
  return TRUE;
}

void CDialog_DEWH_ChapterInfo::OnOK() {
  GetDlgItemText(IDC_CHAPTERINFO_NAME, name_);
  name_.Trim();
  CDialog::OnOK();
}
