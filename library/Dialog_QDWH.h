// "清单维护" (dialog 226, the quota editor's template): the bill library
// editor. The tree shows the chapters; a six-character chapter's bill items
// are the grid's rows. Every change is BillLibraryModel's; 确定 saves the
// index and the characteristics at once.
#pragma once
#include <memory>

#include "library/BillLibraryModel.h"
#include "library/LibraryEditorDialog.h"

class CDialog_QDWH : public CLibraryEditorDialog {
 public:
  explicit CDialog_QDWH(CWnd* parent = nullptr);
  ~CDialog_QDWH() override;

 protected:
  void LoadLibrary() override;
  library::ChapterLibrary& Library() override { return *model_; }
  void OnAddItem() override;
  void OnModifyItem() override;
  void OnDeleteItem() override;
  void OnSortItems() override;
  void OnPasteItems() override;
  afx_msg void OnEditCharacteristics(NMHDR* nm, LRESULT* result);
  DECLARE_MESSAGE_MAP()

 private:
  std::unique_ptr<library::BillLibraryModel> model_;
};
