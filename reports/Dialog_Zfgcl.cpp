#include "reports/Dialog_Zfgcl.h"

#include "reports/QuantityFormat.h"
#include "reports/RegionPageInput.h"
#include "reports/ZfgclRows.h"
#include "resources/resource.h"
#include "suite/qzprojdata/gridface/CGridFaceManager.h"
#include "suite/qzprojdata/progress/CProgressDlg_Control.h"

BEGIN_MESSAGE_MAP(CDialog_Zfgcl, CDialog)
  ON_WM_SIZE()
  ON_WM_CLOSE()
  ON_WM_DESTROY()
END_MESSAGE_MAP()

CDialog_Zfgcl::CDialog_Zfgcl(CWnd* parent)
    : CDialog(IDD_ZFGCL, parent), m_pItems(std::make_unique<CDataSetItemInfo_Zfgcl>()) {}

CDialog_Zfgcl::~CDialog_Zfgcl() = default;

void CDialog_Zfgcl::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Control(dx, IDC_ZFGCL_GRID, m_grid);
}

BOOL CDialog_Zfgcl::OnInitDialog() {
  CDialog::OnInitDialog();
  m_grid.LoadGridSet(CGridFaceManager::Instance()->GetGridFace(L"Zfgcl"));
  BuildRows();
  m_grid.SetDataSet(m_pItems.get());
  return TRUE;
}

void CDialog_Zfgcl::BuildRows() {
  if (!m_pItems) return;
  CProgressDlg_Control progress;
  CProgressDlg_Control::CProgressInfo info;
  info.m_strCaption = L"正在汇总 ,请稍候!";
  info.m_nValue = 100;
  progress.SetProgressInfo(info);
  const reports::RegionInput in = reports::CurrentRegionInput(comIds_, handles_);
  const reports::RegionServices services = reports::SuiteRegionServices(reports::GetQuantityFormatter());
  reports::RegionResultSets sets;
  {
    const auto results = reports::ReadProjectResults();
    sets = reports::SelectRegionResults(*results, in, services);
  }
  reports::BuildZfgclRows(sets, in.billMode, services, *m_pItems);
}

void CDialog_Zfgcl::OnSize(UINT type, int cx, int cy) { CDialog::OnSize(type, cx, cy); }

void CDialog_Zfgcl::ReleaseItems() {
  if (m_grid.m_hWnd) m_grid.SetDataSet(nullptr);
  m_pItems.reset();
}

void CDialog_Zfgcl::OnClose() {
  ReleaseItems();
  CDialog::OnClose();
}

void CDialog_Zfgcl::OnDestroy() {
  CDialog::OnDestroy();
  ReleaseItems();
}
