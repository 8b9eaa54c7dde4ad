// The frame the two library editors ("定额维护", "清单维护") share, on
// dialog 226: the chapter tree on the left, the shown chapter's items in
// the grid, the tree's menu of chapter edits, and 确定 saving the whole
// library at once. The library model decides every change; the derived
// dialog adds what its items need (the buttons' handlers).
#pragma once
#include <memory>

#include "library/ChapterLibrary.h"
#include "platform/mfc/acui_dialog.h"
#include "platform/mfc/afxwin.h"
#include "suite/qzuikit/grid/CGridCtrl_ParmsValue.h"
#include "suite/qzuikit/tree/CLeftIncludeTree.h"

class CLibraryEditorDialog : public CAcUiDialog {
 public:
  ~CLibraryEditorDialog() override;

 protected:
  struct Look {
    const wchar_t* caption;    // null: the template's
    const wchar_t* codeField;  // of the chapter set, shown by the tree
    const wchar_t* nameField;
    int treeDepth;             // the longest chapter code the tree shows; 0: all
    const wchar_t* gridFace;   // CGridFaceManager's key
    bool showOnRightClick;     // a right click shows the chapter's items too
    const wchar_t* deleteQuestion;
    const wchar_t* saveFailed;  // the reason follows
  };
  CLibraryEditorDialog(CWnd* parent, const Look& look);

  // The derived dialog's model: made by LoadLibrary when the dialog opens.
  virtual void LoadLibrary() = 0;
  virtual library::ChapterLibrary& Library() = 0;

  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  afx_msg virtual void OnAddItem() = 0;
  afx_msg virtual void OnModifyItem() = 0;
  afx_msg virtual void OnDeleteItem() = 0;
  afx_msg virtual void OnSortItems() = 0;
  afx_msg virtual void OnPasteItems() = 0;
  afx_msg void OnClickTree(NMHDR* nm, LRESULT* result);
  afx_msg void OnRClickTree(NMHDR* nm, LRESULT* result);
  afx_msg void OnGridCellEnter(NMHDR* nm, LRESULT* result);
  afx_msg void OnAddChildChapter();
  afx_msg void OnDeleteChapter();
  afx_msg void OnAddTopChapter();
  LRESULT OnKeepFocus(WPARAM, LPARAM) { return 1; }
  DECLARE_MESSAGE_MAP()

  // The code of the tree's selected chapter; "" for none.
  CString SelectedCode() const;
  // The selected chapter when items may be added to it (paste: pasted);
  // otherwise "" after the user was told why.
  CString ItemChapter(bool paste);
  void ShowChapterItems(HTREEITEM item);
  void Rebind();
  // The clipboard table dialog (billMode 1 for bill items) filling target;
  // false when it was cancelled.
  bool PasteInto(int billMode, NDataModelDataSet& target);

  CTreeCtrl m_tree;
  CGridCtrl_ParmsValue m_grid;

 private:
  Look look_;
  std::unique_ptr<CLeftIncludeTree> treeBuilder_;
};
