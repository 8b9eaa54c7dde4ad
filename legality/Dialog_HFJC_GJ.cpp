/*
 * Shows the findings in a tree grid, in one window shared by all runs. ShowResults makes the
 * window when needed and passes the list to SetCheckResult, which turns it into rows; selecting a
 * row can send a command to the editor. The grid displays a data set that the view holds, so it
 * has to be detached before the view refills or closes.
 */
#include "legality/Dialog_HFJC_GJ.h"

#include "common/DocResourceScope.h"
#include "common/ModuleGlobals.h"
#include "platform/acad/docman/doc_lock.h"
#include "resources/resource.h"
#include "suite/qzgrid/GridNotify.h"
#include "suite/qzprojdata/gridface/CGridFaceManager.h"
#include "suite/qzquantui/uifunction/SL_UIFunction.h"
#include "suite/qztreegrid/TreeGridNotify.h"

BEGIN_MESSAGE_MAP(CDialog_HFJC_GJ, CAcUiDialog)
  ON_NOTIFY(qztreegrid::kTreeGridNotifySelChanged, IDC_HFJC_GRID, &CDialog_HFJC_GJ::OnGridSelChanged)
  ON_MESSAGE(WM_ACAD_KEEPFOCUS, &CDialog_HFJC_GJ::OnKeepFocus)
END_MESSAGE_MAP()

CDialog_HFJC_GJ::CDialog_HFJC_GJ(CWnd* parent) : CAcUiDialog(IDD_HFJC_GJ, parent) {}

CDialog_HFJC_GJ::~CDialog_HFJC_GJ() = default;

void CDialog_HFJC_GJ::DoDataExchange(CDataExchange* dx) {
  CAcUiDialog::DoDataExchange(dx);
  DDX_Control(dx, IDC_HFJC_GRID, m_grid);
}

BOOL CDialog_HFJC_GJ::OnInitDialog() {
  CAcUiDialog::OnInitDialog();
  m_grid.SetSingleRowSelection(TRUE);
  return TRUE;
}

// If the window cannot be created, the list is left unread and the object is kept, so the next
// call tries again.
void CDialog_HFJC_GJ::ShowResults(CArray<CHFJC_ErrInfo*>& list) {
  if (HfjcResultDlg == nullptr) {
    HfjcResultDlg = new CDialog_HFJC_GJ(nullptr);
  }
  // A window that does not exist (never made, or destroyed) is made again
  // before anything fills it.
  if (!::IsWindow(HfjcResultDlg->m_hWnd)) {
    if (!HfjcResultDlg->Create(IDD_HFJC_GJ, nullptr)) return;
    HfjcResultDlg->CenterWindow(nullptr);
  }
  HfjcResultDlg->ShowWindow(SW_SHOW);
  HfjcResultDlg->SetCheckResult(list);
}

void CDialog_HFJC_GJ::SetCheckResult(CArray<CHFJC_ErrInfo*>& list) {
  try {
    // The grid lets go of the old rows before they are freed.
    m_grid.SetDataSet(nullptr);
    view_.Fill(list);
    m_grid.LoadGridXML(CGridFaceManager::Instance()->GetGridFace(CGridFaceManager::CheckHFJCResult));
    m_grid.SetDataSet(view_.DataSet());
    const std::vector<BYTE>& levels = view_.Levels();
    // The tree levels are set after the rows they describe; an empty result has none to pass.
    if (!levels.empty()) m_grid.SetTreeInfo(0, levels.data(), static_cast<int>(levels.size()));
    m_grid.SetEditable(FALSE);
  } catch (...) {
    SL_UIFunction::sendErrorMsg(1000, L"CDialog_HFJC_GJ::SetCheckResult");
  }
}

void CDialog_HFJC_GJ::OnGridSelChanged(NMHDR* nm, LRESULT* result) {
  *result = 0;
  const auto* grid = reinterpret_cast<const NM_GRIDVIEW*>(nm);
  // A row for which Select gives no command sends nothing.
  if (const std::optional<CString> zoom = view_.Select(grid->iRow)) SL_UIFunction::sendCmdLine(*zoom, 1);
}

void CDialog_HFJC_GJ::OnOK() { CAcUiDialog::OnOK(); }

void CDialog_HFJC_GJ::OnCancel() {
  try {
    AcAxDocLock lock;
    m_grid.SetDataSet(nullptr);
    view_.Close();
  } catch (...) {
    SL_UIFunction::sendErrorMsg(1000, L"CDialog_HFJC_GJ::OnCancel() Catch Error");
  }
  // Stands outside the try, so the window closes even if the clean-up above fails.
  CAcUiDialog::OnCancel();
}
