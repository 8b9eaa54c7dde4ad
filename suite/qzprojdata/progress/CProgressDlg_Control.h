// The project-data layer's progress window. Headless here: it shows a new
// caption on the command line, keeps the captions in order and the last
// value for whoever asks (tests), and never blocks.
#pragma once
#include <vector>

#include "platform/text/cstring.h"

class CProgressDlg_Control {
 public:
  class CProgressInfo {
   public:
    CString m_strCaption = L"正在检查...";
    int m_nValue = 0;
  };

  CProgressDlg_Control() = default;
  CProgressDlg_Control(const CProgressDlg_Control&) = delete;
  CProgressDlg_Control& operator=(const CProgressDlg_Control&) = delete;
  ~CProgressDlg_Control() = default;

  void SetProgressInfo(const CProgressInfo& info);
  const CProgressInfo& GetProgressInfo() const { return info_; }
  const std::vector<CString>& Captions() const { return captions_; }

 private:
  CProgressInfo info_;
  std::vector<CString> captions_;
};
