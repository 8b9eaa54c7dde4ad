#include "reports/Dialog_UnitGcl.h"

#include "reports/RegionPageInput.h"
#include "reports/UnitGclRows.h"
#include "resources/resource.h"
#include "suite/qzprojdata/progress/CProgressDlg_Control.h"

namespace {

// Both grids: unit and quantity, left-aligned, read-only.
constexpr const wchar_t* kUnitGridSet =
    L"<GridSet><GridHeaderFace>"
    L"<Section Caption=\"unit\" Title=\"单位\" Width=\"200\" Alignment=\"left\" Enable=\"0\"/>"
    L"<Section Caption=\"gcl\" Title=\"工程量\" Width=\"220\" Alignment=\"left\" Enable=\"0\"/>"
    L"</GridHeaderFace></GridSet>";

}  // namespace

BEGIN_MESSAGE_MAP(CDialog_UnitGcl, CDialog)
  ON_WM_DESTROY()
END_MESSAGE_MAP()

CDialog_UnitGcl::CDialog_UnitGcl(CWnd* parent) : CDialog(IDD_UNITGCL, parent) {
  m_pBillItems = std::make_unique<CDataSetItemInfo_UnitGcl>();
  m_pQuotaItems = std::make_unique<CDataSetItemInfo_UnitGcl>();
}

CDialog_UnitGcl::~CDialog_UnitGcl() = default;

void CDialog_UnitGcl::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Control(dx, IDC_UNITGCL_QUOTAGRID, m_gridQuota);
  DDX_Control(dx, IDC_UNITGCL_BILLGRID, m_gridBill);
}

BOOL CDialog_UnitGcl::OnInitDialog() {
  CDialog::OnInitDialog();
  m_gridBill.LoadGridSet(kUnitGridSet);
  m_gridQuota.LoadGridSet(kUnitGridSet);
  BuildRows();
  m_gridQuota.SetDataSet(m_pQuotaItems.get());
  m_gridBill.SetDataSet(m_pBillItems.get());
  return TRUE;
}

void CDialog_UnitGcl::BuildRows() {
  if (!m_pQuotaItems || !m_pBillItems) return;
  CProgressDlg_Control progress;
  CProgressDlg_Control::CProgressInfo info;
  info.m_strCaption = L"正在汇总 ,请稍候!";
  info.m_nValue = 100;
  progress.SetProgressInfo(info);
  const reports::RegionInput in = reports::CurrentRegionInput(comIds_, handles_);
  reports::RegionResultSets sets;
  {
    const auto results = reports::ReadProjectResults();
    sets = reports::SelectRegionResults(*results, in, reports::SuiteRegionServices(nullptr));
  }
  reports::BuildUnitGclRows(sets, *m_pQuotaItems, *m_pBillItems);
}

void CDialog_UnitGcl::OnDestroy() {
  CDialog::OnDestroy();
  if (m_gridQuota.m_hWnd) m_gridQuota.SetDataSet(nullptr);
  if (m_gridBill.m_hWnd) m_gridBill.SetDataSet(nullptr);
  m_pQuotaItems.reset();
  m_pBillItems.reset();
}
