/*
 * Lets the user tick ignored findings and take them out of the list for restoring. A tick only
 * sets enable to 1 in the tree; OnRestore then moves the findings so marked into restoredResults_,
 * and CollectRestored hands them to the caller. The results must be set before the dialog opens,
 * as OnInitDialog builds the tree from them.
 */
#include "modelcheck/ui/DlgCloudResultIgnore.h"

#include "modelcheck/ui/CloudFindingsByEnable.h"
#include "platform/mfc/data_exchange.h"
#include "platform/win/winuser.h"
#include "resources/resource.h"
#include "suite/qzgrid/GridNotify.h"
#include "suite/qzprojdata/gridface/CGridFaceManager.h"
#include "suite/qztreegrid/TreeGridNotify.h"

namespace {
constexpr COLORREF kHeaderColour = 0xDFE8E7;
}  // namespace

BEGIN_MESSAGE_MAP(CDlgCloudResultIgnore, CDlgCloudResultBase)
  ON_WM_CTLCOLOR()
  ON_BN_CLICKED(IDC_CLOUDIGNORE_RESTORE, &CDlgCloudResultIgnore::OnRestore)
  ON_BN_CLICKED(IDC_CLOUDRESULT_CLOSE, &CDlgCloudResultIgnore::OnCloseButton)
  ON_BN_CLICKED(IDC_CLOUDIGNORE_ALL, &CDlgCloudResultIgnore::OnSelectAll)
  ON_NOTIFY(qztreegrid::kTreeGridNotifyClick, IDC_CLOUDRESULT_GRID, &CDlgCloudResultIgnore::OnGridClick)
END_MESSAGE_MAP()

CDlgCloudResultIgnore::CDlgCloudResultIgnore(CWnd* parent)
    : CDlgCloudResultBase(IDD_DLG_CLOUDRESULTIGNORE, parent), headerBrush_(kHeaderColour) {
  // The findings listed here have enable 0, so the tree must not select by that flag.
  tree_.displayFilter = CCloudResultTree::kShowAll;
}

CDlgCloudResultIgnore::~CDlgCloudResultIgnore() = default;

void CDlgCloudResultIgnore::DoDataExchange(CDataExchange* dx) {
  CDlgCloudResultBase::DoDataExchange(dx);
  DDX_Control(dx, IDC_CLOUDIGNORE_ALL, m_all);
}

void CDlgCloudResultIgnore::ClearResults() {
  CDlgCloudResultBase::ClearResults();
  restoredResults_.RemoveAll();
}

// The argument of SetAllEnable means "ignore", so 1 writes enable 0. It reaches only what is left
// in the tree, since OnRestore has moved the restored findings out.
void CDlgCloudResultIgnore::CollectRestored(CCheckResultMap& out) {
  out.CopyFrom(restoredResults_);
  SetAllEnable(1);
}

BOOL CDlgCloudResultIgnore::OnInitDialog() {
  CDlgCloudResultBase::OnInitDialog();
  // Replaces the face the base has just loaded, so the set-up that depends on it follows here.
  grid_.LoadGridXML(CGridFaceManager::Instance()->GetGridFace(CGridFaceManager::Grid_CloudCheckResultIgnore));
  grid_.SetImageList(&levelIcons_);
  grid_.SetHeaderControl(&m_all);
  grid_.SetColumnResize(FALSE);
  grid_.SetFixedBkColor(kHeaderColour);
  ReloadView();
  return TRUE;
}

void CDlgCloudResultIgnore::OnGridClick(NMHDR* nm, LRESULT* result) {
  *result = 0;
  grid_.Invalidate();
  const auto* click = reinterpret_cast<const NM_GRIDVIEW*>(nm);
  const int row = click->iRow;
  // Row 0 is the header, and data rows run from 1 to RowCount.
  if (row <= 0 || row > tree_.RowCount()) return;
  CString field;
  if (!grid_.GetColumnName(click->iColumn, field) || field != L"enable") return;
  const auto* cell = dynamic_cast<const CGridBtnCellBase*>(grid_.GetCell(row, click->iColumn));
  // The box has changed by the time the click is told; its check bit decides.
  const int ticked = cell && (cell->GetDrawCtlState(0) & DFCS_CHECKED) ? 1 : 0;
  // The flag is inverted: a ticked box passes ignore 0, which makes enable 1. On a group row it
  // covers the whole subtree, so the set is bound again to refresh the other boxes.
  SetSubtreeEnable(row, ticked ? 0 : 1);
  grid_.SetDataSet(&tree_.rows);
  grid_.Invalidate();
}

// Example with boxState_ unchecked: if the box reads checked, it was clicked itself and that state
// stands; if it still reads unchecked, the header was clicked and the state is flipped. Both end
// checked, and boxState_ must record it for the next comparison.
void CDlgCloudResultIgnore::OnSelectAll() {
  const int now = static_cast<int>(m_all.SendMessage(BM_GETCHECK));
  // A click on the box itself has ticked or cleared it already; a click on
  // the header under it (passed on by the grid) has not.
  const int next = now != boxState_ ? now : (now == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED);
  SetAllEnable(next == BST_CHECKED ? 0 : 1);
  m_all.SendMessage(BM_SETCHECK, static_cast<WPARAM>(next));
  boxState_ = next;
  grid_.SetDataSet(&tree_.rows);
  Invalidate();
}

// Takes the findings with enable 1, then rebuilds with the present filters, which ReloadView would
// partly reset.
void CDlgCloudResultIgnore::OnRestore() {
  MoveFindingsWithEnable(tree_.results, 1, restoredResults_);
  RebuildTree();
}

// Gives the select-all box the header's colour, so it blends into the grid header it lies on.
HBRUSH CDlgCloudResultIgnore::OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor) {
  if (wnd && wnd->GetDlgCtrlID() == IDC_CLOUDIGNORE_ALL) {
    if (dc) {
      dc->SetBkMode(TRANSPARENT);
      dc->SetBkColor(kHeaderColour);
    }
    return headerBrush_;
  }
  return CDlgCloudResultBase::OnCtlColor(dc, wnd, ctlColor);
}
