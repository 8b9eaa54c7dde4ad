// The project-data layer's progress window. Headless here: it shows its
// caption on the command line when it is given one and keeps the value
// for whoever asks; it never blocks.
#pragma once
#include "platform/text/cstring.h"

class CProgressDlg_Control {
 public:
  class CProgressInfo {
   public:
    CString m_strCaption;
    int m_nValue = 0;
  };

  CProgressDlg_Control() = default;
  CProgressDlg_Control(const CProgressDlg_Control&) = delete;
  CProgressDlg_Control& operator=(const CProgressDlg_Control&) = delete;
  ~CProgressDlg_Control() = default;

  void SetProgressInfo(const CProgressInfo& info);
  const CProgressInfo& GetProgressInfo() const { return info_; }

 private:
  CProgressInfo info_;
};
