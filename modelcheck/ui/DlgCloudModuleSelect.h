// The template chooser "选择模板" (dialog 244, modal): the current edition's
// templates; in load mode the user picks one, in save mode types a new name
// and the chooser writes the template (the list text it was given).
#pragma once
#include "platform/mfc/edit.h"
#include "platform/mfc/list_box.h"
#include "suite/qzfoundation/CDialog_Common.h"

class CDlgCloudModuleSelect : public CDialog_Common {
 public:
  explicit CDlgCloudModuleSelect(CWnd* parent = nullptr);
  ~CDlgCloudModuleSelect() override;

  // 0 load (the default), 1 save; before DoModal.
  void SetSaveMode(int saveMode) { saveMode_ = saveMode; }
  // What save mode writes.
  void SetContent(const CString& content) { content_ = content; }
  // After OK: the chosen or new name, and its file.
  const CString& GetTemplateName() const { return templateName_; }
  CString GetTemplatePath() const;

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  void OnBnClickedOk();
  DECLARE_MESSAGE_MAP()

 private:
  void FillTemplateList();
  void ArrangeForMode();
  void Say(const CString& text);

  CListBox m_list;
  CEdit m_name;
  int saveMode_ = 0;
  CString content_;
  CString templateName_;
};
