// The suite's progress window: it shows the caption of the record it is
// given. Headless here: the captions are kept, in order, for whoever asks
// (tests), and nothing is drawn.
#pragma once
#include <vector>

#include "platform/text/cstring.h"

class CProgressDlg_Control {
 public:
  class CProgressInfo {
   public:
    CString m_strCaption = L"正在检查...";
  };
  void SetProgressInfo(const CProgressInfo& info) { captions_.push_back(info.m_strCaption); }
  const std::vector<CString>& Captions() const { return captions_; }

 private:
  std::vector<CString> captions_;
};
