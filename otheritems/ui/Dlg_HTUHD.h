// CDlg_HTUHD (dialog 213): asks for one number, by default a backfill
// thickness in millimetres; the caption, the label and the unit can be
// replaced by the caller.
#pragma once
#include "platform/mfc/afxwin.h"

class CDlg_HTUHD : public CDialog {
 public:
  explicit CDlg_HTUHD(CWnd* parent = nullptr);

  void SetShowText(const CString& caption, const CString& label, const CString& unit);

  double m_value = 0.0;
  CString m_label;
  CString m_unit;
  CString m_caption;

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
};
