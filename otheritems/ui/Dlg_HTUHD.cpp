/*
 * Asks for one number beside texts the caller may replace through SetShowText, which must come
 * before the dialog opens.
 */
#include "otheritems/ui/Dlg_HTUHD.h"

#include "resources/resource.h"

CDlg_HTUHD::CDlg_HTUHD(CWnd* parent)
    : CDialog(IDD_DLG_HTUHD, parent), m_label(L"回填土厚度"), m_unit(L"mm"), m_caption(L"回填土厚度") {}

void CDlg_HTUHD::SetShowText(const CString& caption, const CString& label, const CString& unit) {
  m_caption = caption;
  m_label = label;
  m_unit = unit;
}

BOOL CDlg_HTUHD::OnInitDialog() {
  CDialog::OnInitDialog();
  SetWindowText(m_caption);
  UpdateData(FALSE);
  return TRUE;
}

void CDlg_HTUHD::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  // The number is read back when OK runs the data exchange; text that is no number keeps the
  // dialog open.
  DDX_Text(dx, IDC_HTUHD_VALUE, m_value);
  DDX_Text(dx, IDC_HTUHD_LABEL, m_label);
  DDX_Text(dx, IDC_HTUHD_UNIT, m_unit);
}
