#include "suite/qztreegrid/CTreeGridCtrl.h"

#include "platform/text/crt.h"
#include "suite/qzgrid/CVirtualGridCtrl.h"
#include "suite/qzgrid/GridParentNotify.h"
#include "suite/qzgrid/GridUiArgs.h"
#include "suite/qztreegrid/TreeGridRowPath.h"

namespace {

// Indent per tree level and the width of the +/- box in the tree column.
constexpr int kTreeIndent = 12;
constexpr int kTreeBox = 12;

std::wstring Joined(const std::vector<std::wstring>& parts) {
  std::wstring s;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (i) s += L" | ";
    s += parts[i];
  }
  return s;
}

}  // namespace

// ------------------------------------------------------------------ CTreeColumn

void CTreeColumn::TreeDisplayOutline(int level) {
  grid_.Model().Outline().DisplayOutline(level);
  grid_.Refresh();
}

BOOL CTreeColumn::TreeExpand(int row) {
  if (grid_.Model().Outline().IsExpanded(row)) return grid_.Model().Outline().HasChildren(row);
  return TreeToggle(row);
}

BOOL CTreeColumn::TreeCollapse(int row) {
  if (!grid_.Model().Outline().IsExpanded(row)) return grid_.Model().Outline().HasChildren(row);
  return TreeToggle(row);
}

BOOL CTreeColumn::TreeToggle(int row) {
  const bool done = grid_.Model().ToggleNode(row);
  if (done) grid_.Refresh();
  return done;
}

BOOL CTreeColumn::IsExpanded(int row) const { return grid_.Model().Outline().IsExpanded(row); }
int CTreeColumn::GetTreeLevel(int row) const { return grid_.Model().Outline().Level(row); }
BOOL CTreeColumn::IsRowVisible(int row) const { return grid_.Model().IsRowShown(row); }
int CTreeColumn::GetColumnWithTree() const { return grid_.Model().TreeColumn(); }

// ------------------------------------------------------------------ CTreeGridCtrl

IMPLEMENT_DYNCREATE(CTreeGridCtrl, CWnd)

BEGIN_MESSAGE_MAP(CTreeGridCtrl, CWnd)
  ON_WM_LBUTTONDOWN()
  ON_WM_LBUTTONDBLCLK()
  ON_WM_PAINT()
END_MESSAGE_MAP()

CTreeGridCtrl::CTreeGridCtrl(int rows, int columns, int fixedRows, int fixedColumns)
    : CTreeGridCtrl(std::make_unique<qztreegrid::TreeGridModel>()) {
  model_->SetFixedRowCount(fixedRows);
  SetColumnCount(columns);
  SetRowCount(rows);
}

CTreeGridCtrl::CTreeGridCtrl(std::unique_ptr<qztreegrid::TreeGridModel> model)
    : model_(std::move(model)), treeColumn_(*this) {
  model_->SetSink(this);
}

CTreeGridCtrl::~CTreeGridCtrl() { model_->SetSink(nullptr); }

BOOL CTreeGridCtrl::Create(const RECT& rect, CWnd* parent, UINT id, DWORD style) {
  if (!CVirtualGridCtrl::RegisterWindowClass()) return FALSE;
  return CWnd::Create(CVirtualGridCtrl::kWindowClass, L"", style, rect, parent, id);
}

BOOL CTreeGridCtrl::SetRowCount(int rows) {
  if (rows < 0) return FALSE;
  model_->SetRowCount(rows);
  return TRUE;
}

BOOL CTreeGridCtrl::SetColumnCount(int columns) {
  if (columns < 0) return FALSE;
  model_->SetColumnCount(columns);
  widths_.resize(static_cast<std::size_t>(columns), kDefaultColumnWidth);
  return TRUE;
}

BOOL CTreeGridCtrl::SetFixedRowCount(int rows) {
  if (rows < 0) return FALSE;
  model_->SetFixedRowCount(rows);
  return TRUE;
}

BOOL CTreeGridCtrl::SetColumnWidth(int column, int width) {
  if (column < 0 || column >= GetColumnCount()) return FALSE;
  widths_.resize(static_cast<std::size_t>(GetColumnCount()), kDefaultColumnWidth);
  widths_[static_cast<std::size_t>(column)] = width < 0 ? 0 : width;
  return TRUE;
}

int CTreeGridCtrl::GetColumnWidth(int column) const {
  if (column < 0 || column >= GetColumnCount() || column >= static_cast<int>(widths_.size())) return 0;
  return widths_[static_cast<std::size_t>(column)];
}

BOOL CTreeGridCtrl::SetCellType(int row, int column, const CRuntimeClass* cellClass) {
  return model_->SetCellType(row, column, cellClass);
}

BOOL CTreeGridCtrl::SetItemText(int row, int column, LPCTSTR text) { return model_->SetText(row, column, text); }

BOOL CTreeGridCtrl::SetItemImage(int row, int column, int image) {
  CGridCellBase* cell = GetCell(row, column);
  if (!cell) return FALSE;
  cell->SetImage(image);
  return TRUE;
}

int CTreeGridCtrl::GetItemImage(int row, int column) const {
  const CGridCellBase* cell = GetCell(row, column);
  return cell ? cell->GetImage() : -1;
}

BOOL CTreeGridCtrl::SetItemFgColour(int row, int column, COLORREF colour) {
  CGridCellBase* cell = GetCell(row, column);
  if (!cell) return FALSE;
  cell->SetTextClr(colour);
  return TRUE;
}

COLORREF CTreeGridCtrl::GetItemFgColour(int row, int column) const {
  const CGridCellBase* cell = GetCell(row, column);
  return cell ? cell->GetTextClr() : kGridDefaultColour;
}

BOOL CTreeGridCtrl::SetItemBkColour(int row, int column, COLORREF colour) {
  CGridCellBase* cell = GetCell(row, column);
  if (!cell) return FALSE;
  cell->SetBackClr(colour);
  return TRUE;
}

COLORREF CTreeGridCtrl::GetItemBkColour(int row, int column) const {
  const CGridCellBase* cell = GetCell(row, column);
  return cell ? cell->GetBackClr() : kGridDefaultColour;
}

BOOL CTreeGridCtrl::SetRowHeight(int row, int height, BOOL redraw) {
  if (!model_->SetRowHeight(row, height)) return FALSE;
  if (redraw) Refresh();
  return TRUE;
}

void CTreeGridCtrl::SetFocusCell(int row, int column) {
  model_->SetFocusCell(row, column);
  Refresh();
}

void CTreeGridCtrl::EndEditing() { model_->EndEdit(); }

void CTreeGridCtrl::OnDraw(CDC* dc) { ++draws_; }

void CTreeGridCtrl::Refresh() {
  model_->Redraw();
  OnDraw(nullptr);
  if (m_hWnd) Invalidate(FALSE);
}

void CTreeGridCtrl::OnPaint() { OnDraw(nullptr); }

void CTreeGridCtrl::OnFixedRowClick(CCellID& cell) {}

void CTreeGridCtrl::OnFixedRowClicked(int row, int column) {
  CCellID cell(row, column);
  OnFixedRowClick(cell);
}

LRESULT CTreeGridCtrl::OnTreeGridEvent(const qztreegrid::TreeGridEvent& event) {
  return qzgrid::NotifyGridParent(*this, event.code, event.row, event.column, event.text);
}

CCellID CTreeGridCtrl::GetCellFromPt(CPoint point) const {
  int column = -1;
  for (int c = 0, x = 0; c < GetColumnCount(); ++c) {
    const int w = GetColumnWidth(c);
    if (point.x >= x && point.x < x + w) {
      column = c;
      break;
    }
    x += w;
  }
  int y = 0;
  for (int r = 0; r < GetRowCount(); ++r) {
    if (!model_->IsRowShown(r) || (r >= GetFixedRowCount() && r < topRow_)) continue;
    const int h = GetRowHeight(r);
    if (point.y >= y && point.y < y + h) return CCellID(r, column);
    y += h;
  }
  return CCellID(-1, column);
}

CRect CTreeGridCtrl::GetCellRect(int row, int column) const {
  if (!IsValid(row, column) || !model_->IsRowShown(row)) return CRect();
  const bool header = row < GetFixedRowCount();
  if (!header && row < topRow_) return CRect();
  int x = 0;
  for (int c = 0; c < column; ++c) x += GetColumnWidth(c);
  int y = 0;
  for (int r = 0; r < row; ++r)
    if (model_->IsRowShown(r) && (r < GetFixedRowCount() || r >= topRow_)) y += GetRowHeight(r);
  return CRect(x, y, x + GetColumnWidth(column), y + GetRowHeight(row));
}

void CTreeGridCtrl::EnsureVisible(int row) {
  const int fixed = GetFixedRowCount();
  if (row < fixed || !model_->IsRowShown(row)) return;
  CRect client;
  if (m_hWnd) GetClientRect(&client);
  if (row >= topRow_ && GetCellRect(row, 0).bottom <= client.Height()) return;
  // The top row that shows as many rows as fit, ending with this one.
  int avail = client.Height();
  for (int r = 0; r < fixed; ++r) avail -= GetRowHeight(r);
  int top = row;
  int used = GetRowHeight(row);
  for (int r = row - 1; r >= fixed; --r) {
    if (!model_->IsRowShown(r)) continue;
    if (used + GetRowHeight(r) > avail) break;
    used += GetRowHeight(r);
    top = r;
  }
  topRow_ = row < topRow_ ? row : top;
}

bool CTreeGridCtrl::InTreeBox(int row, int column, CPoint point) const {
  if (column != model_->TreeColumn() || row < GetFixedRowCount() || !model_->Outline().HasChildren(row)) return false;
  const CRect rect = GetCellRect(row, column);
  const int boxLeft = rect.left + (model_->Outline().Level(row) - 1) * kTreeIndent;
  return point.x >= boxLeft && point.x < boxLeft + kTreeBox;
}

void CTreeGridCtrl::OnLButtonDown(UINT flags, CPoint point) {
  const CCellID cell = GetCellFromPt(point);
  if (!IsValid(cell)) return;
  if (InTreeBox(cell.row, cell.col, point)) {
    treeColumn_.TreeToggle(cell.row);
    return;
  }
  ClickCell(cell.row, cell.col);
}

void CTreeGridCtrl::OnLButtonDblClk(UINT flags, CPoint point) {
  const CCellID cell = GetCellFromPt(point);
  if (IsValid(cell)) DblClickCell(cell.row, cell.col);
}

int CTreeGridCtrl::FindColumnForUi(const std::wstring& name) const {
  for (int c = 0; c < GetColumnCount(); ++c)
    if (GetItemText(0, c) == name.c_str()) return c;
  return -1;
}

void CTreeGridCtrl::DescribeForUi(qzplat::UiDescription& out) const {
  CWnd::DescribeForUi(out);
  out.kind = L"tree grid";
  const int columns = GetColumnCount();
  const int fixed = GetFixedRowCount();
  if (fixed > 0) {
    std::vector<std::wstring> titles{L"  #"};
    for (int c = 0; c < columns; ++c) titles.push_back(GetItemText(0, c).str());
    out.lines.push_back(Joined(titles));
  }
  const auto& outline = model_->Outline();
  for (int r : model_->ShownDataRows()) {
    std::vector<std::wstring> cells;
    CString head;
    head.Format(L"%c %d", model_->IsRowSelected(r) ? L'>' : L' ', r);
    cells.push_back(head.str());
    for (int c = 0; c < columns; ++c) {
      std::wstring text = GetCell(r, c)->GetDisplayText().str();
      if (c == model_->TreeColumn() && outline.RowCount() > 0) {
        const wchar_t sign = outline.HasChildren(r) ? (outline.IsExpanded(r) ? L'-' : L'+') : L' ';
        text = std::wstring(static_cast<std::size_t>(2 * (outline.Level(r) - 1)), L' ') + sign + L' ' + text;
      }
      cells.push_back(text);
    }
    out.lines.push_back(Joined(cells));
  }
}

qzplat::UiActionError CTreeGridCtrl::PerformUiAction(const qzplat::UiAction& action) {
  const std::wstring& verb = action.verb;
  const bool rowVerb = verb == L"expand" || verb == L"collapse" || verb == L"toggle";
  const bool cellVerb = verb == L"click" || verb == L"dblclick" || verb == L"edit";
  if (!rowVerb && !cellVerb) return CWnd::PerformUiAction(action);
  if (!m_hWnd) return L"表格没有窗口";
  if (!IsWindowEnabled()) return L"表格已禁用";
  if (action.args.empty()) return verb + L" needs a row";
  const auto row = qztreegrid::FindTreeGridRow(*model_, action.args[0]);
  if (!row || *row >= GetRowCount() || !model_->IsRowShown(*row))
    return qzgrid::ParseUiNumber(action.args[0]) ? L"没有显示的第 " + action.args[0] + L" 行" : L"没有显示的行 " + action.args[0];

  if (rowVerb) {
    const BOOL done = verb == L"expand"     ? treeColumn_.TreeExpand(*row)
                      : verb == L"collapse" ? treeColumn_.TreeCollapse(*row)
                                            : treeColumn_.TreeToggle(*row);
    return done ? qzplat::UiActionError() : L"row " + action.args[0] + L" has no children";
  }
  if (action.args.size() < (verb == L"edit" ? 3u : 2u)) return verb + L" needs a row and a column";
  const auto column = qzgrid::ParseUiColumn(action.args[1], GetColumnCount(),
                                            [this](const std::wstring& n) { return FindColumnForUi(n); });
  if (!column) return L"没有列 " + action.args[1];

  EnsureVisible(*row);
  const CRect rect = GetCellRect(*row, *column);
  // Away from the +/- box of the tree column.
  const CPoint at(rect.right - 2 > rect.left ? rect.right - 2 : rect.left, rect.CenterPoint().y);
  const LPARAM lp = MAKELPARAM(static_cast<unsigned>(at.x), static_cast<unsigned>(at.y));
  if (verb == L"click") {
    qzplat::DeliverInput(m_hWnd, WM_LBUTTONDOWN, MK_LBUTTON, lp);
    qzplat::DeliverInput(m_hWnd, WM_LBUTTONUP, 0, lp);
    return qzplat::UiActionError();
  }
  if (verb == L"dblclick") {
    qzplat::DeliverInput(m_hWnd, WM_LBUTTONDBLCLK, MK_LBUTTON, lp);
    return qzplat::UiActionError();
  }
  if (!EditCell(*row, *column)) return L"单元格 " + action.args[0] + L" " + action.args[1] + L" 是只读的";
  std::wstring text = action.args[2];
  for (std::size_t i = 3; i < action.args.size(); ++i) text += L" " + action.args[i];
  SetEditText(text.c_str());
  EndEditing();
  return qzplat::UiActionError();
}
