// The other-items editor (dialog 3999, modeless): the floor tree, the main
// grid of the selected floor's rows and the sub-item grid of the current
// row. It is a shell over OtherItemEditorModel: each handler hands the
// user's action to the model, shows the model's state again and says what
// the model asks to say.
//
// Leaving it (退出, the close box, Escape) asks to save the changed rows,
// frees them and closes the window; the object, without a window, waits
// for the next BJQTXM or the module's unload to delete it.
#pragma once
#include <memory>

#include "library/PickerMessages.h"
#include "otheritems/OtherItemEditorModel.h"
#include "otheritems/SuiteLibraryLookup.h"
#include "otheritems/SuiteOtherItemProject.h"
#include "otheritems/ui/FloorList_TreeCtrl.h"
#include "otheritems/ui/GridCtrlEditOtherItemDetail.h"
#include "otheritems/ui/GridCtrlForEditOtherItem.h"
#include "platform/mfc/afxwin.h"


class CDialog_QDDE_TAB;

class CDialog_EditOtherItem : public CAcUiDialog {
 public:
  explicit CDialog_EditOtherItem(CWnd* parent = nullptr);
  ~CDialog_EditOtherItem() override;

  // False when the project's rows could not be read (the user was told).
  bool IsLoaded() const { return loaded_; }
  otheritems::OtherItemEditorModel& Model() { return model_; }
  CGridCtrlForEditOtherItem& MainGrid() { return m_gridMain; }
  CGridCtrlEditOtherItemDetail& DetailGrid() { return m_gridDetail; }

  // Row operations: the buttons and the main grid's menu.
  void AddRow();
  void DeleteRows();
  void CopyRows();
  void CutRow();
  void PasteRow();
  void CopyRowsToFloors();
  // Sub-item operations: the buttons under the sub-items and their menu.
  void AddDetailRow();
  void CopyDetailRow();
  void DeleteDetailRow();

  // Before the editor is destroyed: the save question when rows changed,
  // with 取消 when mayStay. True when it may go; a failed save is shown.
  bool SaveBeforeLeaving(bool mayStay);

  // The floor tree chose another floor.
  void RefreshFloorRows();
  // After a click in the main grid: the clicked row's sub-items and the selection's sum.
  void AfterMainGridClick();
  void ShowSelectedSum();

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  // Enter does not close the editor; Escape leaves it as 退出 does.
  void OnOK() override;
  void OnCancel() override;

  afx_msg void OnSize(UINT type, int cx, int cy);
  afx_msg void OnClose();
  afx_msg LRESULT OnAcadKeepFocus(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnApplyRationFromQd(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnApplyQd(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnApplyRation(WPARAM wParam, LPARAM lParam);

  afx_msg void OnBnClickedAdd();
  afx_msg void OnBnClickedDelete();
  afx_msg void OnBnClickedExtractAll();
  afx_msg void OnBnClickedMoveUp();
  afx_msg void OnBnClickedMoveDown();
  afx_msg void OnBnClickedPrint();
  afx_msg void OnBnClickedSave();
  afx_msg void OnBnClickedExit();
  afx_msg void OnBnClickedApplyQdDe();
  afx_msg void OnBnClickedCopy();
  afx_msg void OnBnClickedInsert();
  afx_msg void OnBnClickedExportExcel();
  afx_msg void OnBnClickedDetailAdd();
  afx_msg void OnBnClickedDetailCopy();
  afx_msg void OnBnClickedDetailDelete();

  afx_msg void OnGridCellEnter(NMHDR* header, LRESULT* result);
  afx_msg void OnGridEndEdit(NMHDR* header, LRESULT* result);
  afx_msg void OnGridCellButton(NMHDR* header, LRESULT* result);
  afx_msg void OnDetailGridCellEnter(NMHDR* header, LRESULT* result);
  afx_msg void OnDetailGridEndEdit(NMHDR* header, LRESULT* result);
  afx_msg void OnDetailGridCellButton(NMHDR* header, LRESULT* result);

  DECLARE_MESSAGE_MAP()

 private:
  // Set-up (Dialog_EditOtherItem.cpp).
  void InitDetailGrid();
  // The grids' menu commands.
  void OnGridCommand(UINT command);
  void InitFloorList();
  HTREEITEM InsertFloorItem(HTREEITEM parent, const CString& text, int floorId);
  void ShowFloorCaption();
  void LoadFace(CGridCtrlForDataSet& grid, const wchar_t* key);

  // Showing the model (Dialog_EditOtherItem_View.cpp).
  void ShowRows();
  void ShowDetail();
  // Both grids and the selection's sum again, after a sub-item formula's button.
  void ShowPickedCells();
  void EnableDetailGrid(bool enable);
  // Edits in progress end before an operation, as they do when the focus leaves a grid.
  void FinishEdits();
  // The grids' cursors into the model, before an operation that works on the current row.
  void PullCursors();
  void ReportUnreadableDetail();

  // Items and characteristics (Dialog_EditOtherItem_Items.cpp).
  void ComputeCalcItem(int row, int item);
  void EditItemCharacter(int gridRow);
  void AfterPickerMessage(bool changed);

  // Leaving (Dialog_EditOtherItem_Rows.cpp).
  void ExitEditor();

  // Layout (Dialog_EditOtherItem_Layout.cpp).
  void ApplyLayout(int cx, int cy);

  otheritems::SuiteOtherItemProject project_;
  // The library picker, made at the first 套清单/套定额 and kept while the editor lives.
  std::unique_ptr<CDialog_QDDE_TAB> picker_;
  otheritems::SuiteLibraryLookup library_;
  otheritems::OtherItemEditorModel model_;

  CButton m_btnCopy;
  CButton m_frameFloors;
  CButton m_btnApplyQdDe;
  CButton m_btnSave;
  CButton m_btnPrint;
  CButton m_btnExtractAll;
  CButton m_btnExit;
  CButton m_btnDelete;
  CButton m_btnAdd;
  CButton m_btnMoveUp;
  CButton m_btnMoveDown;
  CStatic m_billHint;
  CFloorList_TreeCtrl m_floorTree;
  CGridCtrlForEditOtherItem m_gridMain;
  CGridCtrlEditOtherItemDetail m_gridDetail;
  CButton m_frameGrids;
  CStatic m_selectionSum;
  CButton m_btnDetailAdd;
  CButton m_btnDetailCopy;
  CButton m_btnDetailDelete;
  CButton m_btnInsert;

  bool loaded_ = false;
  bool fillingFloors_ = false;   // the tree's own selection while it is filled is no choice
  int reportedUnreadableId_ = 0;  // the row whose unreadable sub-items were last reported
};
