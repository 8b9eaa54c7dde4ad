// "定额维护" (dialog 226): the quota library editor. The chapter tree on
// the left, the shown chapter's rations in the grid; every change is made
// by QuotaLibraryModel, and 确定 saves the whole library at once.
#pragma once
#include <memory>

#include "library/LibraryEditorDialog.h"
#include "library/QuotaLibraryModel.h"

class CDialog_DEWH : public CLibraryEditorDialog {
 public:
  explicit CDialog_DEWH(CWnd* parent = nullptr);
  ~CDialog_DEWH() override;

 protected:
  void LoadLibrary() override;
  library::ChapterLibrary& Library() override { return *model_; }
  void OnAddItem() override;
  void OnModifyItem() override;
  void OnDeleteItem() override;
  void OnSortItems() override;
  void OnPasteItems() override;

 private:
  std::unique_ptr<library::QuotaLibraryModel> model_;
};
