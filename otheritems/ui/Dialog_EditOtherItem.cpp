/*
 * Sets up the item editor window and links its controls to the model. The message map and
 * OnGridCommand bring buttons, grid commands and notifications to the same row methods.
 * OnInitDialog loads the model, then fills the detail grid, the floor tree and the rows in that
 * order. Afterwards a change of floor goes through RefreshFloorRows, which finishes edits,
 * switches the model and shows the new rows. The grids show data owned by the model, so the window
 * has to go before the model does.
 */
#include "otheritems/ui/Dialog_EditOtherItem.h"

#include "library/Dialog_QDDE_TAB.h"

#include "platform/acad/ed/acut_printf.h"
#include "platform/mfc/afxwin.h"
#include "resources/resource.h"
#include "suite/qzgrid/GridNotify.h"
#include "suite/qzprojdata/gridface/CGridFaceManager.h"
#include "suite/qzprojdata/messagebox/UIFunction_MessageBox.h"

// Entering a main grid cell by click, key or double click arrives as three codes with one handler,
// so the editable state is worked out the same way each time. The detail grid maps only the plain
// cell entry.
BEGIN_MESSAGE_MAP(CDialog_EditOtherItem, CAcUiDialog)
  ON_WM_SIZE()
  ON_WM_CLOSE()
  ON_BN_CLICKED(IDC_EDITOTHER_BTN_ADD, &CDialog_EditOtherItem::OnBnClickedAdd)
  ON_BN_CLICKED(IDC_EDITOTHER_BTN_DELETE, &CDialog_EditOtherItem::OnBnClickedDelete)
  ON_BN_CLICKED(IDC_EDITOTHER_EXTRACTALL, &CDialog_EditOtherItem::OnBnClickedExtractAll)
  ON_BN_CLICKED(IDC_EDITOTHER_MOVEUP, &CDialog_EditOtherItem::OnBnClickedMoveUp)
  ON_BN_CLICKED(IDC_EDITOTHER_MOVEDOWN, &CDialog_EditOtherItem::OnBnClickedMoveDown)
  ON_BN_CLICKED(IDC_EDITOTHER_PRINT, &CDialog_EditOtherItem::OnBnClickedPrint)
  ON_BN_CLICKED(IDC_EDITOTHER_SAVE, &CDialog_EditOtherItem::OnBnClickedSave)
  ON_BN_CLICKED(IDC_EDITOTHER_EXIT, &CDialog_EditOtherItem::OnBnClickedExit)
  ON_BN_CLICKED(IDC_EDITOTHER_APPLYQDDE, &CDialog_EditOtherItem::OnBnClickedApplyQdDe)
  ON_BN_CLICKED(IDC_EDITOTHER_BTN_COPY, &CDialog_EditOtherItem::OnBnClickedCopy)
  ON_BN_CLICKED(IDC_EDITOTHER_INSERT, &CDialog_EditOtherItem::OnBnClickedInsert)
  ON_BN_CLICKED(IDC_EDITOTHER_EXPORTEXCEL, &CDialog_EditOtherItem::OnBnClickedExportExcel)
  ON_BN_CLICKED(ID_DETAIL_ADD, &CDialog_EditOtherItem::OnBnClickedDetailAdd)
  ON_BN_CLICKED(ID_DETAIL_COPY, &CDialog_EditOtherItem::OnBnClickedDetailCopy)
  ON_BN_CLICKED(ID_DETAIL_DELETE, &CDialog_EditOtherItem::OnBnClickedDetailDelete)
  ON_MESSAGE(WM_ACAD_KEEPFOCUS, &CDialog_EditOtherItem::OnAcadKeepFocus)
  ON_MESSAGE(WM_OTHERITEM_QDRATION, &CDialog_EditOtherItem::OnApplyRationFromQd)
  ON_MESSAGE(WM_OTHERITEM_QD, &CDialog_EditOtherItem::OnApplyQd)
  ON_MESSAGE(WM_OTHERITEM_RATION, &CDialog_EditOtherItem::OnApplyRation)
  ON_NOTIFY(qzgrid::kGridNotifyEndEdit, IDC_EDITOTHER_GRID, &CDialog_EditOtherItem::OnGridEndEdit)
  ON_NOTIFY(qzgrid::kGridNotifyCellEnter, IDC_EDITOTHER_GRID, &CDialog_EditOtherItem::OnGridCellEnter)
  ON_NOTIFY(qzgrid::kGridNotifyCellButton, IDC_EDITOTHER_GRID, &CDialog_EditOtherItem::OnGridCellButton)
  ON_NOTIFY(qzgrid::kGridNotifyCellEnterByKey, IDC_EDITOTHER_GRID, &CDialog_EditOtherItem::OnGridCellEnter)
  ON_NOTIFY(qzgrid::kGridNotifyCellEnterByDblClick, IDC_EDITOTHER_GRID, &CDialog_EditOtherItem::OnGridCellEnter)
  ON_NOTIFY(qzgrid::kGridNotifyEndEdit, IDC_EDITOTHER_DETAILGRID, &CDialog_EditOtherItem::OnDetailGridEndEdit)
  ON_NOTIFY(qzgrid::kGridNotifyCellEnter, IDC_EDITOTHER_DETAILGRID, &CDialog_EditOtherItem::OnDetailGridCellEnter)
  ON_NOTIFY(qzgrid::kGridNotifyCellButton, IDC_EDITOTHER_DETAILGRID, &CDialog_EditOtherItem::OnDetailGridCellButton)
END_MESSAGE_MAP()

CDialog_EditOtherItem::CDialog_EditOtherItem(CWnd* parent) : CAcUiDialog(IDD_EDITOTHERITEM, parent), model_(project_, library_) {
  // These callbacks hold this, so they must not be called once the dialog is gone. The model asks
  // for a calculated value through the first one and needs no knowledge of the window.
  model_.SetCalcItemHandler([this](int row, int item) { ComputeCalcItem(row, item); });
  m_gridMain.SetCommandHandler([this](UINT command) { OnGridCommand(command); });
  m_gridMain.SetClickHandler([this] { AfterMainGridClick(); });
  m_gridDetail.SetCommandHandler([this](UINT command) { OnGridCommand(command); });
}

// Both grids send their commands here, so a sub-item command works from the main grid too. Unknown
// commands are ignored.
void CDialog_EditOtherItem::OnGridCommand(UINT command) {
  switch (command) {
    case ID_EDITOTHER_ADD: AddRow(); break;
    case ID_EDITOTHER_DELETE: DeleteRows(); break;
    case ID_EDITOTHER_COPY: CopyRows(); break;
    case ID_EDITOTHER_CUT: CutRow(); break;
    case ID_EDITOTHER_PASTE: PasteRow(); break;
    case ID_EDITOTHER_COPYTOFLOOR: CopyRowsToFloors(); break;
    case ID_DETAIL_ADD: AddDetailRow(); break;
    case ID_DETAIL_COPY: CopyDetailRow(); break;
    case ID_DETAIL_DELETE: DeleteDetailRow(); break;
    default: break;
  }
}

// The window is destroyed here rather than left to the base class destructor, which runs only
// after the members of this class are gone.
CDialog_EditOtherItem::~CDialog_EditOtherItem() {
  // The picker first: it sends to this window while it lives.
  picker_.reset();
  // The controls go while the model whose sets they show still stands.
  if (m_hWnd) DestroyWindow();
}

// Attaches the member objects to the dialog's controls. Until the base OnInitDialog has run this,
// the grids and the tree have no window and cannot be filled.
void CDialog_EditOtherItem::DoDataExchange(CDataExchange* dx) {
  CAcUiDialog::DoDataExchange(dx);
  DDX_Control(dx, IDC_EDITOTHER_BTN_COPY, m_btnCopy);
  DDX_Control(dx, IDC_EDITOTHER_FLOORFRAME, m_frameFloors);
  DDX_Control(dx, IDC_EDITOTHER_APPLYQDDE, m_btnApplyQdDe);
  DDX_Control(dx, IDC_EDITOTHER_SAVE, m_btnSave);
  DDX_Control(dx, IDC_EDITOTHER_PRINT, m_btnPrint);
  DDX_Control(dx, IDC_EDITOTHER_EXTRACTALL, m_btnExtractAll);
  DDX_Control(dx, IDC_EDITOTHER_EXIT, m_btnExit);
  DDX_Control(dx, IDC_EDITOTHER_BTN_DELETE, m_btnDelete);
  DDX_Control(dx, IDC_EDITOTHER_BTN_ADD, m_btnAdd);
  DDX_Control(dx, IDC_EDITOTHER_MOVEUP, m_btnMoveUp);
  DDX_Control(dx, IDC_EDITOTHER_MOVEDOWN, m_btnMoveDown);
  DDX_Control(dx, IDC_EDITOTHER_BILLHINT, m_billHint);
  DDX_Control(dx, IDC_EDITOTHER_FLOORTREE, m_floorTree);
  DDX_Control(dx, IDC_EDITOTHER_GRID, m_gridMain);
  DDX_Control(dx, IDC_EDITOTHER_DETAILGRID, m_gridDetail);
  DDX_Control(dx, IDC_EDITOTHER_GRIDFRAME, m_frameGrids);
  DDX_Control(dx, IDC_EDITOTHER_SUM, m_selectionSum);
  DDX_Control(dx, ID_DETAIL_ADD, m_btnDetailAdd);
  DDX_Control(dx, ID_DETAIL_COPY, m_btnDetailCopy);
  DDX_Control(dx, ID_DETAIL_DELETE, m_btnDetailDelete);
  DDX_Control(dx, IDC_EDITOTHER_INSERT, m_btnInsert);
}

BOOL CDialog_EditOtherItem::OnInitDialog() {
  // Must come first: it triggers DoDataExchange, on which all the steps below rely.
  CAcUiDialog::OnInitDialog();
  m_gridMain.SetModel(&model_);
  CString error;
  // A failed load is reported but does not stop the set-up; the dialog still opens and loaded_
  // keeps the outcome.
  loaded_ = model_.Load(error);
  if (!loaded_) UIFunction::QZMessageBox(L"其他项目数据无法读取: " + error, L"", MB_OK);
  InitDetailGrid();
  InitFloorList();
  ShowRows();
  CRect client;
  GetClientRect(&client);
  // The first layout is made by hand from the current client size, without waiting for the user to
  // resize the window.
  ApplyLayout(client.Width(), client.Height());
  // TRUE leaves it to Windows to give the focus to the first control.
  return TRUE;
}

// A layout that cannot be fetched or parsed is reported on the AutoCAD command line only, and the
// caller carries on. The two failures take their reason from different places: the face manager
// for fetching, the grid for parsing.
void CDialog_EditOtherItem::LoadFace(CGridCtrlForDataSet& grid, const wchar_t* key) {
  CGridFaceManager* faces = CGridFaceManager::Instance();
  const CString face = faces->GetGridFace(key);
  if (face.IsEmpty()) {
    acutPrintf(L"\n表格样式 %s 无法读取: %s", key, faces->GetLastError());
    return;
  }
  if (!grid.LoadGridSet(face)) acutPrintf(L"\n表格样式 %s 无法读取: %s", key, grid.GetLayoutError());
}

void CDialog_EditOtherItem::InitDetailGrid() {
  LoadFace(m_gridDetail, CGridFaceManager::EditOterItem_Detail);
  m_gridDetail.SetFixedRowCount(1);
  // The grid shows the model's own set, so the model must outlive the grid's window.
  m_gridDetail.SetDataSet(model_.Detail().DataSet());
}

HTREEITEM CDialog_EditOtherItem::InsertFloorItem(HTREEITEM parent, const CString& text, int floorId) {
  HTREEITEM item = m_floorTree.InsertItem(text, 0, 0, parent, TVI_LAST);
  // The floor id travels with the tree item, and RefreshFloorRows reads it back from there; the
  // item's text and position carry no meaning.
  if (item) m_floorTree.SetItemData(item, static_cast<DWORD_PTR>(floorId));
  return item;
}

void CDialog_EditOtherItem::InitFloorList() {
  // Clearing the tree and selecting an item both change the selection. While this flag is set
  // RefreshFloorRows returns at once, so the rebuild neither ends edits nor switches the model's
  // floor.
  fillingFloors_ = true;
  m_floorTree.DeleteAllItems();
  const auto& floors = model_.FloorTree();
  HTREEITEM caret = nullptr;
  for (std::size_t i = 0; i < floors.size(); ++i) {
    HTREEITEM item = InsertFloorItem(TVI_ROOT, floors[i].text, floors[i].floorId);
    // InitialCaret is a position in the floor list, not a floor id. If it matches no position,
    // nothing is selected by this method.
    if (static_cast<int>(i) == model_.InitialCaret()) caret = item;
  }
  if (caret) m_floorTree.SelectItem(caret);
  fillingFloors_ = false;
  // Called directly, as the flag held back the refresh that would normally set the caption.
  ShowFloorCaption();

  // One flag picks both the button text and the main grid's layout, so the two cannot disagree:
  // any nonzero mode gives the QD layout, zero the DE layout.
  const bool bill = model_.BillMode() != 0;
  m_btnApplyQdDe.SetWindowText(bill ? L"套清单" : L"套定额");
  LoadFace(m_gridMain, bill ? CGridFaceManager::EidtOtherItem_QD : CGridFaceManager::EidtOtherItem_DE);
}

void CDialog_EditOtherItem::ShowFloorCaption() {
  // Stays empty when the selected floor is not in the list, which clears the frame's old caption.
  CString caption;
  for (const otheritems::FloorTreeItem& item : model_.FloorTree())
    if (item.floorId == model_.SelectedFloor()) caption = otheritems::FloorCaption(item);
  m_frameGrids.SetWindowText(caption);
}

void CDialog_EditOtherItem::RefreshFloorRows() {
  if (fillingFloors_) return;
  HTREEITEM item = m_floorTree.GetSelectedItem();
  // With no selected item the current floor and its rows stay as they are.
  if (!item) return;
  // Has to precede SelectFloor: text still being typed belongs to a row of the floor that is being
  // left.
  FinishEdits();
  model_.SelectFloor(static_cast<int>(m_floorTree.GetItemData(item)));
  ShowFloorCaption();
  ShowRows();
}

// A click can change both the current row and the selection, so the sub-items and the sum are
// shown anew.
void CDialog_EditOtherItem::AfterMainGridClick() {
  ShowDetail();
  ShowSelectedSum();
}

void CDialog_EditOtherItem::ShowSelectedSum() { m_selectionSum.SetWindowText(model_.SelectedSumText()); }

// TRUE tells AutoCAD to leave the keyboard focus in this dialog; otherwise it could take the focus
// back while the user types in a cell.
LRESULT CDialog_EditOtherItem::OnAcadKeepFocus(WPARAM, LPARAM) { return TRUE; }

// Enter reaches a dialog as OnOK, whose default closes it. The empty body keeps the editor open
// when Enter is pressed.
void CDialog_EditOtherItem::OnOK() {}

// Escape arrives here and the title bar's close button in OnClose. Both go through ExitEditor and
// not the base class, so there is one way out of the editor.
void CDialog_EditOtherItem::OnCancel() { ExitEditor(); }

void CDialog_EditOtherItem::OnClose() { ExitEditor(); }
