/*
 * Shows the findings of a model check as a tree in a grid and lets the user act on them. The
 * findings live in tree_; RebuildTree brings them into the grid, and a clicked row number leads
 * back to its finding. A double click locates the component in the drawing or in the component
 * list. Recheck and refresh copy the engine's selection to the CCloudCheck driver before starting
 * it. Ignored findings are moved to ignoredResults_ and come back through the ignore dialog.
 * Docking relies on the window and button places saved in OnInitDialog.
 */
#include "modelcheck/ui/DlgCloudResult.h"

#include "common/DocResourceScope.h"
#include "modelcheck/engine/CheckRegistry.h"
#include "modelcheck/ui/CloudCheck.h"
#include "modelcheck/ui/CloudFindingsByEnable.h"
#include "modelcheck/ui/CloudResultDock.h"
#include "modelcheck/ui/CloudResultLocate.h"
#include "modelcheck/ui/DlgCloudResultDetail.h"
#include "modelcheck/ui/DlgCloudResultIgnore.h"
#include "platform/acad/db/polyline.h"
#include "platform/acad/ed/coordinate_transform.h"
#include "platform/acad/ed/system_variables.h"
#include "platform/afx_module/acad_frame.h"
#include "platform/mfc/data_exchange.h"
#include "platform/win/winuser.h"
#include "resources/resource.h"
#include "suite/qzarxcore/QzFunCad.h"
#include "suite/qzarxcore/QzFunEnt.h"
#include "suite/qzdrawer/SubCallBack.h"
#include "suite/qzentities/CQzAcEntity.h"
#include "suite/qzgrid/GridNotify.h"
#include "suite/qzlogic/SLPubFun.h"
#include "suite/qzprojdata/gridface/CGridFaceManager.h"
#include "suite/qzprojdata/messagebox/UIFunction_MessageBox.h"
#include "suite/qzprojdb/CSLComponentManager.h"
#include "suite/qzquantui/uifunction/SL_UIFunction.h"
#include "suite/qzshared/text/qzcommon_text.h"
#include "suite/qztreegrid/TreeGridNotify.h"

namespace {

constexpr COLORREF kBlueText = 0xFF0000;  // a COLORREF: pure blue

CRect ScreenRectOf(const CWnd* window) {
  CRect r;
  if (window) window->GetWindowRect(&r);
  return r;
}

// For a child control the point is in the client coordinates of its parent. SWP_NOSIZE makes the
// two zero sizes count for nothing.
void MoveTo(CWnd* control, const CPoint& p) {
  if (control) control->SetWindowPos(nullptr, p.x, p.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
}

}  // namespace

BEGIN_MESSAGE_MAP(CDlgCloudResult, CDlgCloudResultBase)
  ON_NOTIFY(qztreegrid::kTreeGridNotifyClick, IDC_CLOUDRESULT_GRID, &CDlgCloudResult::OnGridClick)
  ON_NOTIFY(qztreegrid::kTreeGridNotifyDblClick, IDC_CLOUDRESULT_GRID, &CDlgCloudResult::OnGridDblClk)
  ON_BN_CLICKED(IDC_CLOUDRESULT_RECHECK, &CDlgCloudResult::OnRecheckAll)
  ON_BN_CLICKED(IDC_CLOUDRESULT_REFRESH, &CDlgCloudResult::OnRefresh)
  ON_BN_CLICKED(IDC_CLOUDRESULT_IGNORESET, &CDlgCloudResult::OnIgnoreSettings)
  ON_BN_CLICKED(IDC_CLOUDRESULT_CLOSE, &CDlgCloudResult::OnCloseButton)
  ON_BN_CLICKED(IDC_CLOUDRESULT_DOCK, &CDlgCloudResult::OnDockButton)
  ON_BN_CLICKED(IDC_CLOUDRESULT_UNDOCK, &CDlgCloudResult::OnUndockButton)
END_MESSAGE_MAP()

CDlgCloudResult::CDlgCloudResult(CWnd* parent) : CDlgCloudResultBase(IDD_DLG_CLOUDRESULT, parent) {
  tree_.displayFilter = CCloudResultTree::kShowActive;
}

CDlgCloudResult::~CDlgCloudResult() = default;

void CDlgCloudResult::DoDataExchange(CDataExchange* dx) {
  CDlgCloudResultBase::DoDataExchange(dx);
  DDX_Control(dx, IDC_CLOUDRESULT_ICON_CERTAIN, m_iconCertain);
  DDX_Control(dx, IDC_CLOUDRESULT_ICON_POSSIBLE, m_iconPossible);
  DDX_Control(dx, IDC_CLOUDRESULT_ICON_REMINDER, m_iconReminder);
  DDX_Control(dx, IDC_CLOUDRESULT_PICTURE, m_picture);
  DDX_Control(dx, IDC_CLOUDRESULT_RECHECK, m_recheck);
  DDX_Control(dx, IDC_CLOUDRESULT_DOCK, m_dock);
  DDX_Control(dx, IDC_CLOUDRESULT_UNDOCK, m_undock);
}

BOOL CDlgCloudResult::OnInitDialog() {
  CDlgCloudResultBase::OnInitDialog();
  m_recheck.Load(268, 103, 0, L"PNG");
  m_dock.Load(276, 30, 0, L"PNG");
  m_undock.Load(274, 30, 0, L"PNG");
  for (CPngButton* b : {&m_recheck, &m_dock, &m_undock}) b->SetAutoSize(true);
  m_iconCertain.Load(271, 16, 0, L"PNG");
  m_iconPossible.Load(272, 16, 0, L"PNG");
  m_iconReminder.Load(273, 16, 0, L"PNG");

  // The window and its three buttons are measured together, in screen coordinates, before anything
  // moves. Undock works out the button places from these rectangles, so a later measurement of
  // just one of them would shift that button.
  GetWindowRect(&savedWindow_);
  savedUndock_ = ScreenRectOf(GetDlgItem(IDC_CLOUDRESULT_UNDOCK));
  savedDock_ = ScreenRectOf(GetDlgItem(IDC_CLOUDRESULT_DOCK));
  savedClose_ = ScreenRectOf(GetDlgItem(IDC_CLOUDRESULT_CLOSE));
  docked_ = 0;
  m_dock.EnableWindow(TRUE);
  m_undock.EnableWindow(FALSE);

  levelBitmaps_.Create(16, 16, ILC_COLORDDB | ILC_MASK, 3, 3);
  // The order of the files fixes the picture numbers: reminder 0, possible error 1, error 2.
  // RebuildTree relies on it when it turns a level into an index. White pixels become transparent
  // through the mask.
  for (const wchar_t* file : {L"提示.bmp", L"可能错误.bmp", L"错误.bmp"}) {
    HANDLE image = LoadImageW(nullptr, CloudArtFolder() + file, IMAGE_BITMAP, 16, 16, LR_LOADFROMFILE);
    if (image) ImageList_AddMasked(levelBitmaps_, static_cast<HBITMAP>(image), RGB(255, 255, 255));
  }
  grid_.LoadGridXML(CGridFaceManager::Instance()->GetGridFace(CGridFaceManager::Grid_CloudCheckResult));
  grid_.SetImageList(&levelBitmaps_);
  grid_.SetSingleRowSelection(TRUE);
  UpdateCounters();
  return TRUE;
}

// The base clears its own results; the highlight and the ignored findings belong to this class and
// have to go with them.
void CDlgCloudResult::ClearResults() {
  CDlgCloudResultBase::ClearResults();
  highlight_.Forget();
  ignoredResults_.RemoveAll();
}

int CDlgCloudResult::ReloadView() {
  const int result = CDlgCloudResultBase::ReloadView();
  // Counted after the base has reloaded, so that the totals describe the new results.
  UpdateCounters();
  highlight_.Forget();
  return result;
}

// Finds a column by its field name, since the layout comes from the grid XML. Gives -1 when no
// column has that name.
int CDlgCloudResult::ColumnOf(const wchar_t* field) {
  for (int c = 0; c < grid_.GetColumnCount(); ++c) {
    CString name;
    if (grid_.GetColumnName(c, name) && name == field) return c;
  }
  return -1;
}

int CDlgCloudResult::RebuildTree() {
  const int result = CDlgCloudResultBase::RebuildTree();
  // Grid rows start at 1, as row 0 is the header. Height, picture and colour are set again after
  // each rebuild made through this method.
  for (int r = 1; r <= tree_.RowCount(); ++r) {
    grid_.SetRowHeight(r, 20, TRUE);
    // Levels count from 1 and pictures from 0: level 1 shows picture 0, level 3 shows picture 2.
    grid_.SetItemImage(r, 2, tree_.rows.GetAsInteger(L"level", r) - 1);
    grid_.SetItemFgColour(r, 3, kBlueText);
  }
  return result;
}

void CDlgCloudResult::UpdateCounters() {
  int reminders = 0, possible = 0, certain = 0;
  CountByLevel(reminders, possible, certain);
  // The total is the sum of the three levels. With 2 reminders, 3 possible and 1 certain error it
  // reads "已检查出 6 项".
  SetDlgItemText(IDC_CLOUDRESULT_TOTAL, L"已检查出 " + qzcommon::CStr(reminders + possible + certain) + L" 项");
  SetDlgItemText(IDC_CLOUDRESULT_CERTAIN, qzcommon::CStr(certain) + L" 项确定错误");
  SetDlgItemText(IDC_CLOUDRESULT_POSSIBLE, qzcommon::CStr(possible) + L" 项可能错误");
  SetDlgItemText(IDC_CLOUDRESULT_REMINDER, qzcommon::CStr(reminders) + L" 项提醒");
}

void CDlgCloudResult::OnGridClick(NMHDR* nm, LRESULT* result) {
  *result = 0;
  grid_.Invalidate();
  const auto* click = reinterpret_cast<const NM_GRIDVIEW*>(nm);
  const int row = click->iRow;
  // Leaves out the header, clicks outside the rows, and row numbers beyond the present tree.
  if (row <= 0 || row > tree_.RowCount()) return;
  CString field;
  if (!grid_.GetColumnName(click->iColumn, field)) return;
  if (field == L"method") {
    // A result of 0 or less means no finding was changed, so the tree need not be built again.
    if (SetSubtreeEnable(row, 1) <= 0) return;
    // The tree is built again, so that rows, depths and grid agree and the
    // next click finds its own finding.
    RebuildTree();
    // The focus goes to the row above the clicked one, limited to the rows that remain. A click on
    // row 6 with 3 rows left gives min(5, 3), so row 3. A click on row 1 sets no focus.
    if (row >= 2) grid_.SetFocusCell(std::min(row - 1, tree_.RowCount()), 0);
    grid_.Invalidate();
  } else if (field == L"source") {
    const ComIdErrorInfo* finding = tree_.FindingOfRow(row);
    // Rows that stand for no finding have no detail to show.
    if (!finding) return;
    CDocResourceScope resources;
    CDlgCloudResultDetail detail(nullptr);
    detail.SetModuleDataSet(ModuleSet());
    detail.finding = *finding;
    detail.checkType = tree_.rows.GetAsInteger(L"catagory", row);
    detail.DoModal();
  } else if (field == L"enable") {
    // The box shows the finding's flag; clicking it changes nothing here.
    grid_.SetupCheckCells();
  }
}

void CDlgCloudResult::OnGridDblClk(NMHDR* nm, LRESULT* result) {
  *result = 0;
  const int row = reinterpret_cast<const NM_GRIDVIEW*>(nm)->iRow;
  if (row <= 0) return;
  const ComIdErrorInfo* finding = tree_.FindingOfRow(row);
  if (!finding) return;
  // Locating can show a message box or run a zoom, so it works on a copy and does not depend on a
  // pointer into the tree staying valid.
  const ComIdErrorInfo copy = *finding;
  LocateFinding(copy);
}

// A finding on another floor only brings up the message, and any other decision than kLocate ends
// without one. When locating is allowed, an entity in the drawing is preferred, and the component
// list is the fallback.
void CDlgCloudResult::LocateFinding(const ComIdErrorInfo& finding) {
  const CloudLocateDecision decision =
      DecideCloudLocate(finding, CSLComponentManager::Instance()->GetCurFloorID(), tree_.floorNames);
  if (decision.kind == CloudLocateDecision::kOtherFloor) {
    UIFunction::QZMessageBox(decision.message, L"", 0);
    return;
  }
  if (decision.kind != CloudLocateDecision::kLocate) return;
  AcDbObjectId id;
  // The handle must both resolve and lead to a CQzAcEntity. If either test fails, for example
  // because the entity is gone, the component is selected by its id and type instead.
  if (QzFun::cad::Handle2Id(finding.handle, id) && QzFun::ent::IsKindOf(id, CQzAcEntity::desc()))
    ZoomAndHighlight(id, CollectRelatedIds(finding));
  else
    SelectComponentInUi(finding.comId, finding.comType);
}

// Handles that do not resolve to a CQzAcEntity are left out, so the array may be shorter than
// relHandles or empty.
AcDbObjectIdArray CDlgCloudResult::CollectRelatedIds(const ComIdErrorInfo& finding) const {
  AcDbObjectIdArray ids;
  for (const AcDbHandle& handle : finding.relHandles) {
    AcDbObjectId id;
    if (QzFun::cad::Handle2Id(handle, id) && QzFun::ent::IsKindOf(id, CQzAcEntity::desc())) ids.append(id);
  }
  return ids;
}

void CDlgCloudResult::SelectComponentInUi(int comId, int comType) {
  SubCallBack::SubUIControl::SelComponentFn select = nullptr;
  SubCallBack::SubUIControl::GetReSetUI_SelComponent(select);
  // The pointer stays null when no callback has been supplied, and the selection is then skipped.
  if (select) select(comId, comType);
}

CString CDlgCloudResult::FormatPoint(const AcGePoint3d& point) { return CloudFormatPoint(point); }

void CDlgCloudResult::ZoomAndHighlight(const AcDbObjectId& id, const AcDbObjectIdArray& related) {
  std::optional<AcDbExtents> window;
  AcDbPolyline outline;
  AcDbExtents extents;
  // Without an outline or its extents there is no window. The zoom is then skipped, but the entity
  // is still highlighted below.
  if (SLPubFun::GetBound(id, outline) && outline.getGeomExtents(extents) == Acad::eOk)
    window = CloudZoomWindow(extents);
  if (window) {
    // The view direction is a direction: translated without the origin.
    resbuf view{};
    AcGeVector3d direction(0, 0, 1);
    // VIEWDIR is given in the user coordinate system, so acedTrans turns it from code 1 (UCS) into
    // code 0 (world). The fourth argument, 1, marks it as a displacement. If either call fails,
    // the direction stays (0,0,1), the plan view.
    if (acedGetVar(L"VIEWDIR", &view) == RTNORM) {
      resbuf from{}, to{};
      from.restype = RTSHORT;
      from.resval.rint = 1;
      to.restype = RTSHORT;
      to.resval.rint = 0;
      ads_point world;
      if (acedTrans(view.resval.rpoint, &from, &to, 1, world) == RTNORM)
        direction = AcGeVector3d(world[0], world[1], world[2]);
    }
    if (CloudZoomByCommandLine(direction))
      SL_UIFunction::sendCmdLine(CloudZoomCommand(*window), 1);
    else
      QzFun::cad::CADZoom_Extents(*window);
  }
  highlight_.Light(id, related);
  SetFocus();
  Invalidate();
}

void CDlgCloudResult::TakeIgnoredFindings() {
  MoveFindingsWithEnable(tree_.results, 0, ignoredResults_);
}

// Repeats the scope held in the engine's context: floors, check types and component types. Both
// recheck paths call this before the driver starts.
void CDlgCloudResult::CopyEngineSelectionToDriver() {
  const CCheckContext& context = CCheckRegistry::Instance()->Context();
  CCloudCheck* driver = CCloudCheck::Instance();
  driver->floors = context.selectedFloors;
  driver->checkTypes = context.selectedCheckTypes;
  driver->comTypes = context.selectedComTypes;
}

void CDlgCloudResult::OnRecheckAll() {
  if (RefuseWhileCloudCheckRuns()) return;
  ShowWindow(SW_HIDE);
  CopyEngineSelectionToDriver();
  // The window was hidden for the run. It is shown again here only if the restart fails, so that
  // the user does not lose the results from view.
  if (!CCloudCheck::Instance()->RestartCheck()) ShowWindow(SW_SHOW);
}

void CDlgCloudResult::OnRefresh() {
  if (RefuseWhileCloudCheckRuns()) return;
  const int row = grid_.GetSelectedCellRange().GetMinRow();
  // Row 0 is the header and a negative row means no selection. Either way nothing has been hidden
  // or taken out yet.
  if (row <= 0) return;
  ShowWindow(SW_HIDE);
  CCheckResultMap subset;
  // The findings under the row are collected into subset before the driver starts, and
  // SetRecheckResults has to hand them over before RefreshCheck runs.
  TakeSubtreeFindings(row, subset);
  CopyEngineSelectionToDriver();
  CCloudCheck* driver = CCloudCheck::Instance();
  driver->SetRecheckResults(1, subset);
  driver->RefreshCheck();
  // The row count is read after the refresh. Row 8 with 5 rows left puts the focus on row 5, and
  // an empty tree gets none.
  if (row > 1 && tree_.RowCount() > 0) grid_.SetFocusCell(std::min(row - 1, tree_.RowCount()), 0);
}

// Moves the ignored findings out of the tree's results, lets the user work on them, and merges
// back those the dialog reports as restored. The tree is rebuilt however the dialog ends, because
// the first step may already have changed the results.
void CDlgCloudResult::OnIgnoreSettings() {
  TakeIgnoredFindings();
  CCheckResultMap restored;
  {
    CDocResourceScope resources;
    CDlgCloudResultIgnore ignore(nullptr);
    ignore.SetModuleDataSet(ModuleSet());
    ignore.SetResults(ignoredResults_);
    ignore.DoModal();
    ignore.CollectRestored(restored);
  }
  MergeResults(restored);
  RebuildTree();
}

void CDlgCloudResult::OnCloseButton() {
  // Tested before anything is cleared, so a refused close leaves results and window as they were.
  if (RefuseWhileCloudCheckRuns()) return;
  ClearResults();
  ShowWindow(SW_HIDE);
  // Destroying this window inside its own handler would pull it from under
  // the handler: the model check ends once the handler has returned.
  PostCloudCheckClose();
}

// Without a drawing view nothing changes. When the window is docked already, the move is skipped
// and only the button states and the title are set again.
void CDlgCloudResult::Dock() {
  CWnd* view = acedGetAcadDwgView();
  if (!view) return;
  if (!docked_) {
    CRect viewRect;
    view->GetWindowRect(&viewRect);
    CWnd* dock = GetDlgItem(IDC_CLOUDRESULT_DOCK);
    CWnd* undock = GetDlgItem(IDC_CLOUDRESULT_UNDOCK);
    CWnd* close = GetDlgItem(IDC_CLOUDRESULT_CLOSE);
    CRect d = ScreenRectOf(dock), u = ScreenRectOf(undock), c = ScreenRectOf(close);
    // Button places are relative to the dialog, so the rectangles are converted while the window
    // is still at its old place. After MoveWindow the same conversion would use another origin.
    ScreenToClient(&d);
    ScreenToClient(&u);
    ScreenToClient(&c);
    const CloudDockLayout layout = ComputeCloudDock(viewRect, d, u, c);
    MoveWindow(&layout.window);
    MoveTo(dock, layout.dockButton);
    MoveTo(undock, layout.undockButton);
    MoveTo(close, layout.closeButton);
  }
  m_undock.EnableWindow(TRUE);
  m_dock.EnableWindow(FALSE);
  m_title.ShowWindow(SW_SHOW);
  docked_ = 1;
}

// Restores the size the window had at opening, then centres it, so the old position is not kept.
// The button places are worked out from the saved rectangles, relative to the window, and so fit
// wherever it ends up.
void CDlgCloudResult::Undock() {
  if (docked_) {
    MoveWindow(&savedWindow_);
    CenterWindow(nullptr);
  }
  MoveTo(GetDlgItem(IDC_CLOUDRESULT_DOCK), CloudUndockedPlace(savedWindow_, savedDock_));
  MoveTo(GetDlgItem(IDC_CLOUDRESULT_UNDOCK), CloudUndockedPlace(savedWindow_, savedUndock_));
  MoveTo(GetDlgItem(IDC_CLOUDRESULT_CLOSE), CloudUndockedPlace(savedWindow_, savedClose_));
  m_undock.EnableWindow(FALSE);
  m_dock.EnableWindow(TRUE);
  m_title.ShowWindow(SW_HIDE);
  docked_ = 0;
}
