// "章节名称" (dialog 229): the name of a new chapter; also the bill editor's.
#pragma once
#include "platform/mfc/afxwin.h"

class CDialog_DEWH_ChapterInfo : public CDialog {
 public:
  explicit CDialog_DEWH_ChapterInfo(CWnd* parent = nullptr);
  CString GetChapterName() const { return name_; }

 protected:
  BOOL OnInitDialog() override;
  void OnOK() override;

 private:
  CString name_;
};
