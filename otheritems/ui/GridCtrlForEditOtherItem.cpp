/*
 * Connects the main grid to the editor model: keys and clicks go into the model's selection, and
 * the model's answers come back as cell colours, cell text and menu greying. Menu commands and
 * completed clicks leave through the two handlers. The model pointer may be null, in which case
 * the grid falls back to its base classes' behaviour and opens no menu. A model that is set must
 * outlive its use here.
 */
#include "otheritems/ui/GridCtrlForEditOtherItem.h"

#include "otheritems/ui/PopupAtCursor.h"
#include "otheritems/OtherItemEditorModel.h"
#include "platform/mfc/afxwin.h"
#include "resources/resource.h"
#include "suite/qzprojdb/CProject_EditOtherItemTable.h"

BEGIN_MESSAGE_MAP(CGridCtrlForEditOtherItem, CGridCtrl_EditOtherItem)
  ON_WM_RBUTTONDOWN()
  ON_COMMAND(ID_EDITOTHER_ADD, &CGridCtrlForEditOtherItem::OnMenuAdd)
  ON_COMMAND(ID_EDITOTHER_DELETE, &CGridCtrlForEditOtherItem::OnMenuDelete)
  ON_COMMAND(ID_EDITOTHER_COPY, &CGridCtrlForEditOtherItem::OnMenuCopy)
  ON_COMMAND(ID_EDITOTHER_COPYTOFLOOR, &CGridCtrlForEditOtherItem::OnMenuCopyToFloors)
  ON_COMMAND(ID_EDITOTHER_CUT, &CGridCtrlForEditOtherItem::OnMenuCut)
  ON_COMMAND(ID_EDITOTHER_PASTE, &CGridCtrlForEditOtherItem::OnMenuPaste)
END_MESSAGE_MAP()

void CGridCtrlForEditOtherItem::Tell(UINT command) const {
  if (m_hWnd && onCommand_) onCommand_(command);
}

void CGridCtrlForEditOtherItem::ClearSelection() {
  // The grid is redrawn after the model has changed, because the selection is visible only through
  // GetCellColors.
  if (model_) model_->Selection().ClearSelection();
  Redraw();
}

void CGridCtrlForEditOtherItem::ToggleSelection(int row) {
  if (model_) model_->Selection().ToggleSelection(row);
  Redraw();
}

void CGridCtrlForEditOtherItem::SelectRange(int row) {
  if (model_) model_->Selection().SelectRange(row);
  Redraw();
}

int CGridCtrlForEditOtherItem::SetKeyState(int vk, int down) {
  return model_ ? model_->Selection().SetKeyState(vk, down) : 1;
}

BOOL CGridCtrlForEditOtherItem::PreTranslateMessage(MSG* msg) {
  // The model learns of the key before the base class handles the message, so its Shift and Ctrl
  // flags are current even if the base consumes the key. The message itself is passed on
  // unchanged.
  if (msg && msg->message == WM_KEYDOWN) SetKeyState(static_cast<int>(msg->wParam), 1);
  if (msg && msg->message == WM_KEYUP) SetKeyState(static_cast<int>(msg->wParam), 0);
  return CGridCtrlForDataSet::PreTranslateMessage(msg);
}

namespace {
// Columns are recognised by caption, ignoring case, so the test does not depend on where the
// quantity column stands.
bool IsQuantityColumn(const CString& caption) {
  return caption.CompareNoCase(CProject_EditOtherItemTable::CFieldInfo::quantity) == 0;
}
}  // namespace

bool CGridCtrlForEditOtherItem::ShowsNoValue(int row, int column) const {
  return model_ && IsQuantityColumn(GetColumnCaption(column)) && model_->LacksValue(row);
}

CString CGridCtrlForEditOtherItem::GetVirtualCellText(int row, const qzgrid::GridColumnLayout& column) const {
  // Only the displayed text is replaced; other cells, and quantities that have a value, take the
  // base grid's text.
  if (model_ && IsQuantityColumn(column.caption) && model_->LacksValue(row)) return otheritems::kNoValueMark;
  return CGridCtrl_EditOtherItem::GetVirtualCellText(row, column);
}

void CGridCtrlForEditOtherItem::GetCellColors(const CCellID& cell, CDC* dc, CGridCellColors& colors) {
  CGridCtrlForDataSet::GetCellColors(cell, dc, colors);
  if (!model_) return;
  // The base grid's colours are handed to the model as its starting point, so the base call has to
  // come first.
  const otheritems::CellColors shown =
      model_->CellColorsOf(cell.row, IsFocusCell(cell.row, cell.col) != FALSE, colors.back, colors.text);
  colors.back = shown.back;
  // A missing value overrides the model's text colour but not its background, so a selected row
  // still looks selected in that cell.
  colors.text = ShowsNoValue(cell.row, cell.col) ? otheritems::kNoValueText : shown.text;
}

void CGridCtrlForEditOtherItem::CellClick(int row, int column) {
  if (!model_) {
    CGridCtrl_EditOtherItem::CellClick(row, column);
    return;
  }
  // The model updates its selection first and decides whether the click goes further. When
  // reachBase is false, neither the base grid nor the click handler hears of it.
  if (!model_->CellClick(row, column).reachBase) return;
  CGridCtrl_EditOtherItem::CellClick(row, column);
  // Called after the base grid has dealt with the click, so the handler works with the state that
  // click produced.
  if (m_hWnd && onClick_) onClick_();
}

void CGridCtrlForEditOtherItem::OnRButtonDown(UINT, CPoint) {
  if (!model_ || !GetDataSet(1)) return;
  CMenu menu;
  if (!menu.LoadMenu(IDR_MENU_EDITOTHERITEM)) return;
  CMenu* popup = menu.GetSubMenu(0);
  if (!popup) return;
  // Greying is asked for on each opening and set before the menu is shown, since the menu is
  // loaded afresh from the resource each time.
  const otheritems::PopupGreying greying = model_->PopupState();
  popup->EnableMenuItem(otheritems::kMenuCut, MF_BYCOMMAND | (greying.cutGreyed ? MF_GRAYED : MF_ENABLED));
  popup->EnableMenuItem(otheritems::kMenuPaste, MF_BYCOMMAND | (greying.pasteGreyed ? MF_GRAYED : MF_ENABLED));
  otheritems::TrackPopupAtCursor(*popup, this);
  menu.DestroyMenu();
}

void CGridCtrlForEditOtherItem::OnMenuAdd() { Tell(ID_EDITOTHER_ADD); }
void CGridCtrlForEditOtherItem::OnMenuDelete() { Tell(ID_EDITOTHER_DELETE); }
void CGridCtrlForEditOtherItem::OnMenuCopy() { Tell(ID_EDITOTHER_COPY); }
void CGridCtrlForEditOtherItem::OnMenuCut() { Tell(ID_EDITOTHER_CUT); }
void CGridCtrlForEditOtherItem::OnMenuPaste() { Tell(ID_EDITOTHER_PASTE); }
void CGridCtrlForEditOtherItem::OnMenuCopyToFloors() { Tell(ID_EDITOTHER_COPYTOFLOOR); }
