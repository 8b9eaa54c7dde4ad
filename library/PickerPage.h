// The frame of the library picker's pages (children of CDialog_QDDE_TAB):
// a chapter tree filled, when the page opens, from the set the page loads,
// and tree 265 for what a chapter lists. A page has no 确定 or 取消: Enter
// and Escape leave it shown. The pages send the user's choice to the owner
// window (PickerMessages.h).
#pragma once
#include <memory>

#include "platform/mfc/acui_dialog.h"
#include "platform/mfc/afxwin.h"
#include "suite/qztables/NDataModelDataSet.h"
#include "suite/qzuikit/tree/CLeftIncludeTree.h"

class CPickerPage : public CAcUiDialog {
 public:
  ~CPickerPage() override;

  void SetOwnerHwnd(HWND owner) { owner_ = owner; }

 protected:
  CPickerPage(UINT templateId, int chapterTreeId, const wchar_t* codeField, const wchar_t* nameField, CWnd* parent);

  // The set the chapter tree shows.
  virtual std::unique_ptr<NDataModelDataSet> LoadChapters() = 0;

  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  void OnOK() override {}
  void OnCancel() override {}
  LRESULT OnKeepFocus(WPARAM, LPARAM) { return 1; }
  DECLARE_MESSAGE_MAP()

  // The code of the chapter tree's item under the cursor; false for none.
  bool ChapterAtCursor(CString& code) const;
  // The data of tree 265's item under the cursor; false for none, or when
  // the page has no owner to tell.
  bool ListedAtCursor(DWORD_PTR& data) const;
  NDataModelDataSet& Chapters() { return *chapters_; }

  HWND owner_ = nullptr;
  CTreeCtrl m_chapterTree;
  CTreeCtrl m_rationTree;

 private:
  int chapterTreeId_;
  const wchar_t* codeField_;
  const wchar_t* nameField_;
  std::unique_ptr<NDataModelDataSet> chapters_;
  std::unique_ptr<CLeftIncludeTree> treeBuilder_;
};
