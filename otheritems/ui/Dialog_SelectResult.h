// CDialog_SelectResult (dialog 243 "结果选择"): the user takes the length,
// the area or the volume of the picked objects, possibly after changing the
// text. OK without a choice keeps the dialog open.
#pragma once
#include "otheritems/SelectResultChoice.h"
#include "suite/qzfoundation/CDialog_Common.h"

class CDialog_SelectResult : public CDialog_Common {
 public:
  explicit CDialog_SelectResult(CWnd* parent = nullptr);

  void SetResults(const CString& length, const CString& area, const CString& volume);

  int m_resultKind = 0;
  CString m_resultValue;
  CString m_length;
  CString m_area;
  CString m_volume;

 protected:
  BOOL OnInitDialog() override;
  void OnOK() override;
};
