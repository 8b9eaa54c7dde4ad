/*
 * Puts a window around a grid model: mouse and keyboard messages are translated into calls on
 * model_, which keeps the cursor and the edit state. The control is itself the model's data source
 * and event sink, so cell contents come from the virtual methods of a derived class and events go
 * on to the parent window through OnGridEvent. Geometry is computed from topRow_, the fixed rows
 * and the column widths. The ForUi methods and PerformUiAction describe and drive the same grid
 * from text commands, mostly by delivering ordinary window messages.
 */
#include "suite/qzgrid/CVirtualGridCtrl.h"

#include <algorithm>

#include "platform/text/crt.h"
#include "suite/qzgrid/GridParentNotify.h"
#include "suite/qzgrid/GridUiArgs.h"

namespace {

// Width of the button drawn at the right end of a cell whose column has one.
constexpr int kCellButtonWidth = 16;

std::wstring Joined(const std::vector<std::wstring>& parts) {
  std::wstring s;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (i) s += L" | ";
    s += parts[i];
  }
  return s;
}

}  // namespace

IMPLEMENT_DYNCREATE(CVirtualGridCtrl, CWnd)

BEGIN_MESSAGE_MAP(CVirtualGridCtrl, CWnd)
  ON_WM_LBUTTONDOWN()
  ON_WM_LBUTTONDBLCLK()
END_MESSAGE_MAP()

CVirtualGridCtrl::CVirtualGridCtrl() {
  model_.SetSource(this);
  model_.SetSink(this);
}

CVirtualGridCtrl::~CVirtualGridCtrl() {
  // The model holds pointers to this object, so they are cleared before the members are destroyed.
  model_.SetSink(nullptr);
  model_.SetSource(nullptr);
}

BOOL CVirtualGridCtrl::RegisterWindowClass(HINSTANCE instance) {
  WNDCLASSW wc;
  // An already registered class counts as success, so the call can be repeated before each Create.
  if (GetClassInfoW(instance, kWindowClass, &wc)) return TRUE;
  wc = WNDCLASSW{};
  // Windows sends WM_LBUTTONDBLCLK only to classes with this style; without it OnLButtonDblClk
  // would not run.
  wc.style = CS_DBLCLKS;
  wc.lpfnWndProc = &DefWindowProcW;
  wc.hInstance = instance;
  wc.lpszClassName = kWindowClass;
  return RegisterClassW(&wc) != 0;
}

BOOL CVirtualGridCtrl::Create(const RECT& rect, CWnd* parent, UINT id, DWORD style) {
  if (!RegisterWindowClass()) return FALSE;
  return CWnd::Create(kWindowClass, L"", style, rect, parent, id);
}

void CVirtualGridCtrl::SetLayout(const qzgrid::GridLayout& layout) {
  model_.SetLayout(layout);
  Redraw();
}

CString CVirtualGridCtrl::GetColumnCaption(int column) const {
  const auto* c = model_.Column(column);
  return c ? c->caption : CString();
}

CString CVirtualGridCtrl::GetColumnTitle(int column) const {
  const auto* c = model_.Column(column);
  return c ? c->title : CString();
}

int CVirtualGridCtrl::GetColumnWidth(int column) const {
  const auto* c = model_.Column(column);
  return c ? c->width : 0;
}

BOOL CVirtualGridCtrl::EditCell(int row, int column) {
  return model_.BeginEdit(row, column, qzgrid::EditTrigger::Click);
}

void CVirtualGridCtrl::Redraw() {
  model_.Redraw();
  // The model can be set up before the window exists, and then there is nothing to invalidate.
  if (m_hWnd) Invalidate(FALSE);
}

// The colours before a derived class has its say. DescribeForUi compares them with GetCellColors
// to find cells that were given a background of their own.
void CVirtualGridCtrl::GetBaseCellColors(const CCellID& cell, CGridCellColors& colors) const {
  colors = CGridCellColors{};
  if (!model_.IsCellEditable(cell.row, cell.col)) colors.back = kReadOnlyBack;
}

void CVirtualGridCtrl::GetCellColors(const CCellID& cell, CDC* dc, CGridCellColors& colors) {
  GetBaseCellColors(cell, colors);
}

void CVirtualGridCtrl::CellClick(int row, int column) {
  model_.Click(row, column);
  if (m_hWnd) Invalidate(FALSE);
}

void CVirtualGridCtrl::CellDblClick(int row, int column) { model_.DoubleClick(row, column); }

// An edit in progress stays open: the parent decides (it usually cancels it).
void CVirtualGridCtrl::CellButtonClick(int row, int column) { model_.PressButton(row, column); }

BOOL CVirtualGridCtrl::PreTranslateMessage(MSG* msg) {
  // Messages for child windows pass through untouched. A key the model accepts is swallowed by
  // returning TRUE, so it is not dispatched a second time.
  if (msg && m_hWnd && msg->hwnd == m_hWnd) {
    if (msg->message == WM_KEYDOWN && model_.KeyDown(static_cast<UINT>(msg->wParam))) return TRUE;
    if (msg->message == WM_CHAR && model_.Char(static_cast<wchar_t>(msg->wParam))) return TRUE;
  }
  return CWnd::PreTranslateMessage(msg);
}

LRESULT CVirtualGridCtrl::OnGridEvent(const qzgrid::GridEvent& event) {
  // PerformUiAction compares this count before and after a click to learn whether the click
  // entered the cell.
  if (qzgrid::IsGridCellEnter(event.code)) ++enterEvents_;
  return qzgrid::NotifyGridParent(*this, event.code, event.row, event.column, event.text);
}

// Finds the cell under a client point by adding up column widths; the header, the space right of
// the last column and the space below the last row give a default CCellID.
CCellID CVirtualGridCtrl::GetCellFromPt(CPoint point) const {
  const int header = model_.FixedRowCount() * kRowHeight;
  int column = -1;
  for (int c = 0, x = 0; c < model_.ColumnCount(); ++c) {
    const int w = model_.Column(c)->width;
    // The left edge belongs to the column and the right edge to the next one, so neighbours do not
    // overlap.
    if (point.x >= x && point.x < x + w) {
      column = c;
      break;
    }
    x += w;
  }
  // The header must be ruled out before the division: it truncates towards zero, so a point 3
  // pixels above the first row would otherwise count as topRow_.
  if (point.y < header || column < 0) return CCellID();
  const int row = topRow_ + (point.y - header) / kRowHeight;
  if (row >= model_.RowCount()) return CCellID();
  return CCellID(row, column);
}

// The inverse of GetCellFromPt. The column is checked but the row is not, so a row above topRow_
// gets a rectangle that starts above the data area.
CRect CVirtualGridCtrl::GetCellRect(int row, int column) const {
  if (column < 0 || column >= model_.ColumnCount()) return CRect();
  int x = 0;
  for (int c = 0; c < column; ++c) x += model_.Column(c)->width;
  const int top = model_.FixedRowCount() * kRowHeight + (row - topRow_) * kRowHeight;
  return CRect(x, top, x + model_.Column(column)->width, top + kRowHeight);
}

void CVirtualGridCtrl::EnsureVisible(int row) {
  if (row < 0) return;
  CRect client;
  if (m_hWnd) GetClientRect(&client);
  // Counts whole rows below the header. Without a window the client area is empty and the page is
  // taken as one row.
  const int page = std::max(1, (client.Height() - model_.FixedRowCount() * kRowHeight) / kRowHeight);
  // Scrolls no farther than needed: with topRow_ 0 and a page of 10, row 12 gives topRow_ 3, which
  // shows rows 3 to 12.
  if (row < topRow_)
    topRow_ = row;
  else if (row >= topRow_ + page)
    topRow_ = row - page + 1;
}

void CVirtualGridCtrl::OnLButtonDown(UINT flags, CPoint point) {
  const CCellID cell = GetCellFromPt(point);
  if (!model_.IsValidCell(cell.row, cell.col)) {
    // A click beside the cells ends the edit in progress. The return also protects the column
    // lookup below, which needs a valid cell.
    model_.EndEdit();
    return;
  }
  const auto* column = model_.Column(cell.col);
  const CRect rect = GetCellRect(cell.row, cell.col);
  // The button takes the last 16 pixels: in a cell from 100 to 180 a click at x = 164 or more
  // presses it, and the model receives no cell click.
  if (column->hasButton && point.x >= rect.right - kCellButtonWidth) {
    CellButtonClick(cell.row, cell.col);
    return;
  }
  CellClick(cell.row, cell.col);
}

void CVirtualGridCtrl::OnLButtonDblClk(UINT flags, CPoint point) {
  const CCellID cell = GetCellFromPt(point);
  if (model_.IsValidCell(cell.row, cell.col)) CellDblClick(cell.row, cell.col);
}

// Looks for a column in order of preference: the model's own lookup, the exact title, then the
// field name without regard to case. The first match wins, so of two equal titles the left one is
// found.
int CVirtualGridCtrl::FindColumnForUi(const std::wstring& name) const {
  const int byCaption = model_.FindColumn(name.c_str());
  if (byCaption >= 0) return byCaption;
  for (int c = 0; c < model_.ColumnCount(); ++c)
    if (model_.Column(c)->title == name.c_str()) return c;
  for (int c = 0; c < model_.ColumnCount(); ++c)
    if (_wcsicmp(model_.Column(c)->fieldName, name.c_str()) == 0) return c;
  return -1;
}

// Writes the grid as text: the states first, then a title line when there are fixed rows, then one
// line per row. Rows and the cursor are numbered from 1 here, as PerformUiAction expects them.
void CVirtualGridCtrl::DescribeForUi(qzplat::UiDescription& out) const {
  CWnd::DescribeForUi(out);
  out.kind = L"grid";
  auto* self = const_cast<CVirtualGridCtrl*>(this);  // colours are asked of the (non-const) painter
  const int columns = model_.ColumnCount();
  if (!model_.IsEditable()) out.states.push_back(L"read-only");
  if (model_.CurrentRow() >= 0 && model_.CurrentColumn() >= 0) {
    CString s;
    s.Format(L"cursor %d %s", model_.CurrentRow() + 1, GetColumnCaption(model_.CurrentColumn()).GetString());
    out.states.push_back(s.str());
  }
  if (model_.IsEditing()) {
    CString s;
    s.Format(L"editing %d %s: %s", model_.EditRow() + 1, GetColumnCaption(model_.EditColumn()).GetString(),
             model_.EditText().GetString());
    out.states.push_back(s.str());
  }
  if (model_.FixedRowCount() > 0) {
    std::vector<std::wstring> titles{L"  #"};
    for (int c = 0; c < columns; ++c) {
      std::wstring t = model_.Column(c)->title.str();
      if (model_.Column(c)->hasButton) t += L" [...]";
      titles.push_back(t);
    }
    out.lines.push_back(Joined(titles));
  }
  for (int r = 0; r < model_.RowCount(); ++r) {
    // Set when a cell's painted background differs from the base one. The class itself paints the
    // base colours, so the mark shows up when a derived class overrides GetCellColors.
    bool ownBackground = false;
    std::vector<std::wstring> cells;
    for (int c = 0; c < columns; ++c) {
      CGridCellColors base;
      CGridCellColors shown;
      GetBaseCellColors(CCellID(r, c), base);
      self->GetCellColors(CCellID(r, c), nullptr, shown);
      if (shown.back != base.back) ownBackground = true;
      cells.push_back(model_.CellText(r, c).str());
    }
    CString head;
    // The head is the cursor mark, the background mark and the row number: the third row, current
    // and without its own background, reads "> 3".
    head.Format(L"%c%c%d", r == model_.CurrentRow() ? L'>' : L' ', ownBackground ? L'*' : L' ', r + 1);
    cells.insert(cells.begin(), head.str());
    out.lines.push_back(Joined(cells));
  }
}

qzplat::UiActionError CVirtualGridCtrl::ClickForUi(UINT message, int row, int column, bool ctrl, bool shift) {
  // Scrolling comes first because the rectangle is measured from topRow_.
  EnsureVisible(row);
  const CRect rect = GetCellRect(row, column);
  const auto* col = model_.Column(column);
  // A click on the text, away from the cell's button.
  const int x = col && col->hasButton ? rect.left + (rect.Width() - kCellButtonWidth) / 2 : rect.CenterPoint().x;
  const LPARAM at = MAKELPARAM(static_cast<unsigned>(x), static_cast<unsigned>(rect.CenterPoint().y));
  // The modifiers are given both as key messages and as flags of the mouse message, so code that
  // looks at either one sees them. They are released after the click in reverse order.
  WPARAM keys = MK_LBUTTON;
  if (ctrl) {
    qzplat::DeliverInput(m_hWnd, WM_KEYDOWN, VK_CONTROL, 0);
    keys |= MK_CONTROL;
  }
  if (shift) {
    qzplat::DeliverInput(m_hWnd, WM_KEYDOWN, VK_SHIFT, 0);
    keys |= MK_SHIFT;
  }
  qzplat::DeliverInput(m_hWnd, message, keys, at);
  // The button release follows a press only; a double-click message is sent alone.
  if (message == WM_LBUTTONDOWN) qzplat::DeliverInput(m_hWnd, WM_LBUTTONUP, keys & ~WPARAM{MK_LBUTTON}, at);
  if (shift) qzplat::DeliverInput(m_hWnd, WM_KEYUP, VK_SHIFT, 0);
  if (ctrl) qzplat::DeliverInput(m_hWnd, WM_KEYUP, VK_CONTROL, 0);
  return qzplat::UiActionError();
}

// Carries out one text command on the grid. Completed actions return a default UiActionError,
// refusals a message; verbs the grid does not know go to CWnd.
qzplat::UiActionError CVirtualGridCtrl::PerformUiAction(const qzplat::UiAction& action) {
  const std::wstring& verb = action.verb;
  const bool cellVerb = verb == L"click" || verb == L"dblclick" || verb == L"rclick" || verb == L"edit" ||
                        verb == L"button";
  if (!cellVerb && verb != L"key" && verb != L"type") return CWnd::PerformUiAction(action);
  if (!m_hWnd) return L"表格没有窗口";
  if (!IsWindowEnabled()) return L"表格已禁用";

  if (verb == L"key") {
    if (action.args.size() != 1) return L"key 需要一个键名";
    const UINT vk = qzgrid::UiKeyCode(action.args[0]);
    if (!vk) return L"未知的键 " + action.args[0];
    qzplat::DeliverInput(m_hWnd, WM_KEYDOWN, vk, 0);
    qzplat::DeliverInput(m_hWnd, WM_KEYUP, vk, 0);
    return qzplat::UiActionError();
  }
  if (verb == L"type") {
    if (action.args.size() != 1) return L"type 需要一个文本";
    // Each wchar_t goes out as its own WM_CHAR, so a character outside the basic plane arrives as
    // two messages where wchar_t has 16 bits.
    for (wchar_t ch : action.args[0]) qzplat::DeliverInput(m_hWnd, WM_CHAR, static_cast<WPARAM>(ch), 0);
    return qzplat::UiActionError();
  }

  const std::size_t needed = verb == L"edit" ? 3 : 2;
  if (action.args.size() < needed) return verb + L" 需要一行和一列" + (verb == L"edit" ? L"以及一个文本" : L"");
  const auto rowNumber = qzgrid::ParseUiNumber(action.args[0]);
  // Rows are given from 1: with 5 rows, "5" becomes index 4, while "0" and "6" are refused.
  if (!rowNumber || *rowNumber < 1 || *rowNumber > model_.RowCount()) return L"没有第 " + action.args[0] + L" 行";
  const int row = *rowNumber - 1;
  // The lookup by name is handed over as a callback; the row and column are both settled before
  // any input is delivered.
  const auto column = qzgrid::ParseUiColumn(action.args[1], model_.ColumnCount(),
                                            [this](const std::wstring& n) { return FindColumnForUi(n); });
  if (!column) return L"没有列 " + action.args[1];

  if (verb == L"click") {
    bool ctrl = false;
    bool shift = false;
    // Further words are modifiers in any order and letter case; an unknown one refuses the command
    // before the click is sent.
    for (std::size_t i = 2; i < action.args.size(); ++i) {
      if (_wcsicmp(action.args[i].c_str(), L"ctrl") == 0)
        ctrl = true;
      else if (_wcsicmp(action.args[i].c_str(), L"shift") == 0)
        shift = true;
      else
        return L"未知的修饰键 " + action.args[i];
    }
    return ClickForUi(WM_LBUTTONDOWN, row, *column, ctrl, shift);
  }
  if (verb == L"dblclick") return ClickForUi(WM_LBUTTONDBLCLK, row, *column, false, false);
  if (verb == L"rclick") {
    // The right click is delivered as raw messages at the cell's centre, so the row must be in
    // view first.
    EnsureVisible(row);
    const CPoint at = GetCellRect(row, *column).CenterPoint();
    qzplat::DeliverInput(m_hWnd, WM_RBUTTONDOWN, MK_RBUTTON,
                         MAKELPARAM(static_cast<unsigned>(at.x), static_cast<unsigned>(at.y)));
    qzplat::DeliverInput(m_hWnd, WM_RBUTTONUP, 0, MAKELPARAM(static_cast<unsigned>(at.x), static_cast<unsigned>(at.y)));
    return qzplat::UiActionError();
  }
  if (verb == L"button") {
    if (!model_.Column(*column)->hasButton) return L"列 " + action.args[1] + L" 没有单元格按钮";
    // Calls the handler directly, so the row need not be scrolled into view.
    CellButtonClick(row, *column);
    return qzplat::UiActionError();
  }
  // edit: enter the cell as the user does (a click, and a second one when
  // the first only moved the cursor), then type and confirm.
  const int enters = enterEvents_;
  ClickForUi(WM_LBUTTONDOWN, row, *column, false, false);
  // The second click is sent only when the first raised no enter event. The window is tested again
  // because handling the first click may have disabled it.
  if (enterEvents_ == enters && IsWindowEnabled()) ClickForUi(WM_LBUTTONDOWN, row, *column, false, false);
  // The edit must be open on exactly this cell, or the text below would go into another one.
  if (!model_.IsEditing() || model_.EditRow() != row || model_.EditColumn() != *column)
    return L"单元格 " + action.args[0] + L" " + action.args[1] + L" 是只读的";
  std::wstring text = action.args[2];
  // Words after the third argument belong to the text and are joined with single spaces, so "a",
  // "b" becomes "a b".
  for (std::size_t i = 3; i < action.args.size(); ++i) text += L" " + action.args[i];
  // Replaces the whole edit text at once; the Return key then confirms it along the same path as a
  // typed edit.
  model_.SetEditText(text);
  qzplat::DeliverInput(m_hWnd, WM_KEYDOWN, VK_RETURN, 0);
  qzplat::DeliverInput(m_hWnd, WM_KEYUP, VK_RETURN, 0);
  return qzplat::UiActionError();
}
