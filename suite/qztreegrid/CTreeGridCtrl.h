// The suite's tree grid: a grid of cell objects (text, image, colours,
// button cells) whose data rows form a tree in one column, with a header
// row. The logic lives in the window-free qztreegrid::TreeGridModel; this
// class is the window over it: clicks, double clicks, selection changes and
// edits go to the parent as WM_NOTIFY (tree_grid_notify.h, NM_GRIDVIEW with
// the grid row and column), mouse messages and the UI drivers' actions
// become the model's actions.
//
// Rows: 0 is the header, data rows from 1. Columns from 0.
#pragma once
#include <memory>
#include <vector>

#include "platform/mfc/wnd.h"
#include "suite/qzgrid/CellID.h"
#include "suite/qzgrid/GridNotify.h"
#include "suite/qztreegrid/GridBtnCell.h"
#include "suite/qztreegrid/TreeGridModel.h"
#include "suite/qztreegrid/TreeGridNotify.h"

class CDC;
class CImageList;
class CTreeGridCtrl;

// The tree column of a tree grid: how far its outline is opened.
class CTreeColumn {
 public:
  explicit CTreeColumn(CTreeGridCtrl& grid) : grid_(grid) {}
  // Shows the rows down to `level` (1 = the top rows only).
  void TreeDisplayOutline(int level);
  BOOL TreeExpand(int row);
  BOOL TreeCollapse(int row);
  BOOL TreeToggle(int row);
  BOOL IsExpanded(int row) const;
  int GetTreeLevel(int row) const;  // 0 for the header or outside
  BOOL IsRowVisible(int row) const;
  int GetColumnWithTree() const;

 private:
  CTreeGridCtrl& grid_;
};

class CTreeGridCtrl : public CWnd, protected qztreegrid::ITreeGridSink {
  DECLARE_DYNCREATE(CTreeGridCtrl)

 public:
  static constexpr int kDefaultColumnWidth = 100;

  CTreeGridCtrl(int rows = 0, int columns = 0, int fixedRows = 0, int fixedColumns = 0);
  ~CTreeGridCtrl() override;

  BOOL Create(const RECT& rect, CWnd* parent, UINT id, DWORD style = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP);

  // ---------------------------------------------------------- size
  BOOL SetRowCount(int rows);
  int GetRowCount() const { return model_->RowCount(); }
  BOOL SetColumnCount(int columns);
  int GetColumnCount() const { return model_->ColumnCount(); }
  BOOL SetFixedRowCount(int rows);
  int GetFixedRowCount() const { return model_->FixedRowCount(); }
  BOOL SetColumnWidth(int column, int width);
  int GetColumnWidth(int column) const;

  // ---------------------------------------------------------- cells
  BOOL IsValid(int row, int column) const { return model_->IsValid(row, column); }
  BOOL IsValid(const CCellID& cell) const { return IsValid(cell.row, cell.col); }
  CGridCellBase* GetCell(int row, int column) const { return model_->Cell(row, column); }
  // Turns a cell into one of a DYNCREATE cell class (RUNTIME_CLASS(CGridBtnCell)).
  BOOL SetCellType(int row, int column, const CRuntimeClass* cellClass);
  CString GetItemText(int row, int column) const { return model_->Text(row, column); }
  BOOL SetItemText(int row, int column, LPCTSTR text);
  // Image index in the image list; -1 for none.
  BOOL SetItemImage(int row, int column, int image);
  int GetItemImage(int row, int column) const;
  BOOL SetItemFgColour(int row, int column, COLORREF colour = kGridDefaultColour);
  COLORREF GetItemFgColour(int row, int column) const;
  BOOL SetItemBkColour(int row, int column, COLORREF colour = kGridDefaultColour);
  COLORREF GetItemBkColour(int row, int column) const;

  // ---------------------------------------------------------- rows
  BOOL SetRowHeight(int row, int height, BOOL redraw = TRUE);
  int GetRowHeight(int row) const { return model_->RowHeight(row); }

  // ---------------------------------------------------------- looks (kept, not drawn)
  void SetImageList(CImageList* images) { images_ = images; }
  CImageList* GetImageList() const { return images_; }
  void EnableTitleTips(BOOL on = TRUE) { titleTips_ = on != FALSE; }
  BOOL GetTitleTips() const { return titleTips_; }
  void SetColumnResize(BOOL on = TRUE) { columnResize_ = on != FALSE; }
  BOOL GetColumnResize() const { return columnResize_; }
  void SetFixedBkColor(COLORREF colour) { fixedBk_ = colour; }
  COLORREF GetFixedBkColor() const { return fixedBk_; }

  // ---------------------------------------------------------- selection and focus
  void SetSingleRowSelection(BOOL on = TRUE) { model_->SetSingleRowSelection(on != FALSE); }
  BOOL GetSingleRowSelection() const { return model_->SingleRowSelection(); }
  // The selected cells; GetMinRow() is -1 when nothing is selected.
  CCellRange GetSelectedCellRange() const { return model_->SelectedRange(); }
  CCellID GetFocusCell() const { return model_->FocusCell(); }
  void SetFocusCell(int row, int column);
  void SetFocusCell(const CCellID& cell) { SetFocusCell(cell.row, cell.col); }

  // ---------------------------------------------------------- editing
  void SetEditable(BOOL editable = TRUE) { model_->SetEditable(editable != FALSE); }
  BOOL IsEditable() const { return model_->IsEditable(); }
  BOOL EditCell(int row, int column) { return model_->BeginEdit(row, column); }
  void SetEditText(LPCTSTR text) { model_->SetEditText(text); }
  BOOL IsEditing() const { return model_->IsEditing(); }
  // Ends an edit: the parent hears 65352 and may reject it with 2.
  virtual void EndEditing();

  // ---------------------------------------------------------- tree
  CTreeColumn& GetTreeColumn() { return treeColumn_; }

  // ---------------------------------------------------------- painting and clicks
  // Draws the grid (the stand-in draws nothing; it counts the draws).
  virtual void OnDraw(CDC* dc);
  int GetDrawCount() const { return draws_; }
  void Refresh();
  // A click on a header cell; the base does nothing more.
  virtual void OnFixedRowClick(CCellID& cell);
  // What a click and a double click on a cell do (the mouse and the drivers).
  void ClickCell(int row, int column) { model_->Click(row, column); }
  void DblClickCell(int row, int column) { model_->DoubleClick(row, column); }

  // Geometry: columns of their widths; the header row, then the shown rows
  // of their heights from the top row on.
  CCellID GetCellFromPt(CPoint point) const;
  CRect GetCellRect(int row, int column) const;
  // Scrolls so that a shown data row lies in the window.
  void EnsureVisible(int row);

  // ---------------------------------------------------------- UI drivers
  // Kind "tree grid"; a line of titles, then one line per shown row:
  // ">" marks the selected row, the tree column is indented by level with
  // "+" on a closed node and "-" on an open one, check boxes read [x] / [ ].
  void DescribeForUi(qzplat::UiDescription& out) const override;
  // click R C, dblclick R C, edit R C TEXT, expand R, collapse R, toggle R:
  // rows from 1 (0 the header) or by the path of their tree-column texts
  // (TreeGridRowPath.h), columns from 1 or by caption or title.
  qzplat::UiActionError PerformUiAction(const qzplat::UiAction& action) override;

  qztreegrid::TreeGridModel& Model() { return *model_; }
  const qztreegrid::TreeGridModel& Model() const { return *model_; }

 protected:
  // For derived grids with a model of their own.
  explicit CTreeGridCtrl(std::unique_ptr<qztreegrid::TreeGridModel> model);
  virtual int FindColumnForUi(const std::wstring& name) const;

  void OnLButtonDown(UINT flags, CPoint point);
  void OnLButtonDblClk(UINT flags, CPoint point);
  void OnPaint();
  DECLARE_MESSAGE_MAP()

 private:
  LRESULT OnTreeGridEvent(const qztreegrid::TreeGridEvent& event) override;
  void OnFixedRowClicked(int row, int column) override;
  bool InTreeBox(int row, int column, CPoint point) const;

  std::unique_ptr<qztreegrid::TreeGridModel> model_;
  CTreeColumn treeColumn_;
  std::vector<int> widths_;
  CImageList* images_ = nullptr;
  bool titleTips_ = true;
  bool columnResize_ = true;
  COLORREF fixedBk_ = 0xC0C0C0;
  int draws_ = 0;
  int topRow_ = 1;  // the first data row shown below the header
};
