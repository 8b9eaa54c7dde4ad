/*
 * Shows the texts of one rule beside the message of one finding. The caller sets finding,
 * checkType and the module table before opening the dialog, because OnInitDialog reads them once
 * and nothing refreshes them later. The table is only borrowed and must live as long as the dialog
 * uses it.
 */
#include "modelcheck/ui/DlgCloudResultDetail.h"

#include "modelcheck/engine/CloudCheckModules.h"
#include "modelcheck/ui/DlgCloudResultBase.h"
#include "platform/mfc/data_exchange.h"
#include "platform/win/winuser.h"
#include "resources/resource.h"

BEGIN_MESSAGE_MAP(CDlgCloudResultDetail, CDialog_Common)
  ON_WM_NCHITTEST()
  ON_WM_CTLCOLOR()
  ON_WM_PAINT()
  ON_BN_CLICKED(IDC_CLOUDDETAIL_CLOSE, &CDlgCloudResultDetail::OnBnClickedClose)
  ON_BN_CLICKED(IDC_CLOUDDETAIL_OK, &CDlgCloudResultDetail::OnBnClickedOk)
END_MESSAGE_MAP()

CDlgCloudResultDetail::CDlgCloudResultDetail(CWnd* parent) : CDialog_Common(IDD_DLG_CLOUDRESULTDETAIL, parent) {}

CDlgCloudResultDetail::~CDlgCloudResultDetail() = default;

void CDlgCloudResultDetail::DoDataExchange(CDataExchange* dx) {
  CDialog_Common::DoDataExchange(dx);
  DDX_Control(dx, IDC_CLOUDDETAIL_LOGO, m_logo);
  DDX_Control(dx, IDC_CLOUDDETAIL_BAND, m_band);
  DDX_Control(dx, IDC_CLOUDDETAIL_CLOSE, m_close);
  DDX_Control(dx, IDC_CLOUDDETAIL_OK, m_ok);
}

BOOL CDlgCloudResultDetail::OnInitDialog() {
  CDialog_Common::OnInitDialog();
  ShowRuleTexts();
  m_close.Load(270, 30, 0, L"PNG");
  m_close.SetAutoSize(true);
  m_ok.Load(269, 97, 0, L"PNG");
  m_ok.SetAutoSize(true);
  m_band.SetImagePath(CloudArtFolder() + L"错误依据.png", RGB(255, 255, 255));
  return TRUE;
}

// Rows count from 1, and the first whose id equals checkType wins. The message comes from the
// finding itself, the other three texts from the table. Without a table or a matching row the
// controls keep the texts of the template.
void CDlgCloudResultDetail::ShowRuleTexts() {
  if (!modules_) return;
  using F = CDataSet_CloudCheck::CFieldInfo;
  for (int r = 1; r <= modules_->GetRowCount(); ++r) {
    if (modules_->GetAsInteger(F::id, r) != checkType) continue;
    SetDlgItemText(IDC_CLOUDDETAIL_NAME, modules_->GetAsString(F::name, r));
    SetDlgItemText(IDC_CLOUDDETAIL_MESSAGE, finding.message);
    SetDlgItemText(IDC_CLOUDDETAIL_SOURCE, modules_->GetAsString(F::source, r));
    SetDlgItemText(IDC_CLOUDDETAIL_METHOD, modules_->GetAsString(F::method, r));
    return;
  }
}

// Makes the whole client area act as the title bar, for dragging.
LRESULT CDlgCloudResultDetail::OnNcHitTest(CPoint point) {
  CRect client;
  GetClientRect(&client);
  ClientToScreen(&client);
  if (client.PtInRect(point)) return HTCAPTION;
  return CDialog_Common::OnNcHitTest(point);
}

// The base's brush is kept; only the text of the controls from DOTS1 to DOTS4 changes, to light
// grey on a transparent background, so their ids must stay contiguous.
HBRUSH CDlgCloudResultDetail::OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor) {
  HBRUSH brush = CDialog_Common::OnCtlColor(dc, wnd, ctlColor);
  const int id = wnd ? wnd->GetDlgCtrlID() : 0;
  if (id >= IDC_CLOUDDETAIL_DOTS1 && id <= IDC_CLOUDDETAIL_DOTS4 && dc) {
    dc->SetBkMode(TRANSPARENT);
    dc->SetTextColor(0xE0E0E0);
  }
  return brush;
}

void CDlgCloudResultDetail::OnPaint() { CPaintDC dc(this); }
