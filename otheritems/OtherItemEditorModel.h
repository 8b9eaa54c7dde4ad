// The window-free logic of the other-items editor (dialog 3999). The dialog
// moves data between its windows and this model: every handler's decision
// is taken here.
//
// Sub-items never land in another row: every operation that moves rows or
// changes which row stands at a place first saves the shown sub-items into
// their row and lets go of it, and afterwards shows the current row's.
// Every operation that changes rows sets the modified flag; only a save that
// succeeded clears it.
#pragma once
#include <functional>
#include <vector>

#include "otheritems/CellEditOutcome.h"
#include "otheritems/FloorTree.h"
#include "otheritems/ItemColumnRules.h"
#include "otheritems/MainGridEditRules.h"
#include "otheritems/MainGridPresentation.h"
#include "otheritems/MainGridSelection.h"
#include "otheritems/OtherItemProject.h"
#include "otheritems/OtherItemRows.h"
#include "otheritems/RowClipboard.h"
#include "otheritems/SubItemPanel.h"
#include "otheritems/LibraryLookup.h"
#include "platform/collections/afxtempl.h"

namespace otheritems {

// The texts and message-box flags the dialog shows for the model's questions.
inline constexpr const wchar_t* kConfirmDeleteText = L"确定删除!";
inline constexpr unsigned kConfirmDeleteFlags = 36;  // yes/no, question icon
inline constexpr const wchar_t* kDeleteFailedText = L"删除出错!";
inline constexpr const wchar_t* kAskSaveOnExitText = L"是否保存修改过的数据";
inline constexpr unsigned kAskSaveOnExitFlags = 4;  // yes/no
// The same question where the user may still stay (a second BJQTXM, QUIT).
inline constexpr unsigned kAskSaveMayStayFlags = 3;  // yes/no/cancel
inline constexpr const wchar_t* kReportCommand = L"GridReport";
inline constexpr const wchar_t* kNeedBillCodeText = L"需要设置清单编码";

// The first and last predefined calculation items, which "提取所有" appends.
inline constexpr int kFirstPredefinedItem = 2;
inline constexpr int kLastPredefinedItem = 35;

class OtherItemEditorModel {
 public:
  // Computes predefined item `item` into data-set row `row` of the rows.
  using CalcItemHandler = std::function<void(int row, int item)>;

  // The project and the library stay the caller's and outlive the model.
  OtherItemEditorModel(OtherItemProject& project, LibraryLookup& library);

  // Initialisation: dirty rows removed, bill mode, all rows sorted by id,
  // the floor tree, and the drawing's current floor selected (the first
  // floor when it is not among them). False with the reason when the rows
  // cannot be read.
  bool Load(CString& error);
  int BillMode() const { return billMode_; }
  const std::vector<FloorTreeItem>& FloorTree() const { return floorTree_; }
  // The tree item selected at load; -1 for none.
  int InitialCaret() const { return initialCaret_; }

  // A floor chosen in the tree: the selection emptied, the floor's rows shown.
  void SelectFloor(int floorId);
  int SelectedFloor() const { return rows_.FloorId(); }

  OtherItemRows& Rows() { return rows_; }
  const OtherItemRows& Rows() const { return rows_; }
  MainGridSelection& Selection() { return selection_; }
  const MainGridSelection& Selection() const { return selection_; }
  SubItemPanel& Detail() { return detail_; }
  const SubItemPanel& Detail() const { return detail_; }
  const RowClipboard& Clipboard() const { return clipboard_; }
  bool IsModified() const { return rows_.IsModified(); }

  // Rows: "增加", "提取所有", "删除", "向上移动", "向下移动".
  void AddRow();
  void SetCalcItemHandler(CalcItemHandler handler) { calcItem_ = std::move(handler); }
  // 1 when the selected floor's drawing is open; else 0 and the message.
  int CheckFloorOpen(CString& message) const;
  // False with CheckFloorOpen's message when the floor's drawing is not open.
  bool ExtractAll(CString& message);
  enum class DeleteOutcome { Nothing, Deleted, Failed };
  // confirm asks "确定删除!"; Failed: the dialog says "删除出错!".
  DeleteOutcome DeleteRows(const std::function<bool()>& confirm);
  // After a delete or a paste: the rows that read a variable that went and
  // lost their value, as a message to show; empty when none did.
  const CString& LostValuesNotice() const { return lostValuesNotice_; }
  // Grid row gridRow has a formula but no value (a rename, delete or paste
  // took a variable it reads, or the formula cannot be read); its quantity
  // cell shows kNoValueMark. The formula stays as typed.
  bool LacksValue(int gridRow) const { return rules_.LacksValue(DataRowOfGridRow(gridRow)); }
  bool MoveUp();
  bool MoveDown();
  // Data-set rows a and b exchange every field but id and indexs.
  void SwapRows(int rowA, int rowB);

  // "保存": false with the reason, and the modified flag kept, when it fails.
  bool Save(CString& error);
  // "打印报表": saves; on true the caller sends "GridReport". The floor filter stays.
  bool Print(CString& error);
  enum class ExitOutcome { Closed, SaveFailed };
  // "退出" and the close box: askSave asks "是否保存修改过的数据" when rows
  // changed. A failed save keeps everything (the editor stays open).
  ExitOutcome SaveOnExit(const std::function<bool()>& askSave, CString& error);

  // Before the editor goes for good (a second BJQTXM, QUIT, the end of the
  // input, the module's unload): when rows changed, ask answers the save
  // question. True when the editor may go: nothing changed, the rows were
  // saved, or the user dropped them. False when the user chose to stay or
  // the save failed (error set); the rows stay as they are.
  enum class SaveAnswer { Save, Drop, Stay };
  bool SaveBeforeLeaving(const std::function<SaveAnswer()>& ask, CString& error);

  // "求和=..." of the selected rows' quantities; empty without a selection.
  CString SelectedSumText() const;

  // The main grid.
  struct ClickOutcome {
    bool reachBase = false;  // the grid's own click handling may run
    CString sumText;         // for static 235
  };
  ClickOutcome CellClick(int gridRow, int column);
  CellColors CellColorsOf(int gridRow, bool focusedCell, COLORREF baseBack, COLORREF baseText) const;
  PopupGreying PopupState() const { return DecidePopupGreying(selection_.Count(), clipboard_.HasCut()); }
  // A main-grid cell entered: the shown sub-items saved, the cursor set and
  // the row's sub-items shown. False when the column is read-only (quantity).
  bool EnterMainCell(int gridRow, int column, const CString& field, const CString& cellText);
  const CString& EditStartText() const { return editStartText_; }
  // End of a main-grid edit in grid row gridRow: the formula, variable,
  // mode, quota code, bill code (against the edit-start text) and
  // calculation item columns have their rules; others are accepted as typed.
  CellEditOutcome EndEditMainCell(int gridRow, const CString& field, const CString& text);

  // A value picked in the drawing for a formula cell of grid row gridRow of
  // the main grid or of the sub-items: it is appended to the formula ("+"
  // between) and the formula's end-of-edit rules run as for a typed one; a
  // formula they refuse leaves the stored one. value null: the chooser was
  // left without one; the main grid keeps everything, the sub-item is
  // computed again. Either way the sub-items' sum reaches their row.
  enum class PickedGrid { Main, SubItem };
  CellEditOutcome ApplyPickedValue(PickedGrid grid, int gridRow, const CString* value);

  // The bill characteristics of a bill row, edited in the suite's editor:
  // it gets the row's characteristics (the bill's own, values blank, when
  // the row holds none) and the bill's variables, and answers false on
  // cancel, which stores nothing. Returns the text to show, empty for none.
  using CharacterEditor =
      std::function<bool(CQZ_StorageDataSet& characteristics, NDataModelDataSet& variables, const CString& qdid)>;
  CString EditItemCharacter(int gridRow, const CharacterEditor& edit);

  // The library picker's messages on the current row: false when they
  // changed nothing (no current row, bad parameters, an unknown ration).
  bool ApplyRation(WPARAM rationId);
  bool ApplyBill(const wchar_t* billNumber, const wchar_t* nodeCode);

  // Copy, insert, cut, paste, copy to floors.
  void CopyRows();
  void InsertRow();
  bool CutRow();
  RowClipboard::PasteResult PasteRow();
  // The names the chooser offers.
  CStringArray FloorNamesForCopy();
  // The rows copied to the floors of the chosen names; the number of rows appended.
  int CopyRowsToFloors(const CStringArray& chosenNames);

 private:
  void BeginRowChange();
  void EndRowChange();
  std::vector<CString> VariablesOf(const std::vector<int>& dataRows) const;
  void Close();

  OtherItemProject& project_;
  OtherItemRows rows_;
  MainGridSelection selection_;
  SubItemPanel detail_;
  MainGridEditRules rules_;
  LibraryLookup& library_;
  std::unique_ptr<ItemColumnRules> items_;
  RowClipboard clipboard_;
  CalcItemHandler calcItem_;
  std::vector<FloorTreeItem> floorTree_;
  int initialCaret_ = -1;
  int billMode_ = 0;
  int currentFloorId_ = 0;
  CString editStartText_;
  CString lostValuesNotice_;
};

}  // namespace otheritems
