/*
 * Carries progress reports from a runner to the controls of a modeless window. A report first
 * changes the model on the calling thread; the controls are then redrawn from the model inside
 * CallOnUiThread. While no window exists, reports still reach the model, and OnInitDialog later
 * draws the bar and percentage from it. A stop travels the other way: the button sets a flag in
 * the model, and a runner has to ask for it.
 */
#include "modelcheck/engine/ui/DlgCloudCheckProgress.h"

#include "platform/mfc/data_exchange.h"
#include "platform/mfc/ui_call.h"
#include "platform/win/winuser.h"
#include "platform/win/commctrl.h"
#include "resources/resource.h"

namespace {

// The bar's colours.
constexpr COLORREF kBarStart = RGB(97, 182, 255);
constexpr COLORREF kWhite = RGB(255, 255, 255);

}  // namespace

BEGIN_MESSAGE_MAP(CDlgCloudCheckProgress, CDialog_Common)
  ON_BN_CLICKED(IDC_CLOUDCHECK_STOP, &CDlgCloudCheckProgress::OnBnClickedStop)
  ON_BN_CLICKED(IDC_CLOUDCHECK_CLOSE, &CDlgCloudCheckProgress::OnBnClickedClose)
END_MESSAGE_MAP()

CDlgCloudCheckProgress::CDlgCloudCheckProgress(const NDataModelDataSet* moduleSet, const AcArray<int>& checkTypes,
                                               CWnd* parent)
    : CDialog_Common(IDD_DLG_CLOUDCHECKPROGRESS, parent), model_(moduleSet, checkTypes) {}

CDlgCloudCheckProgress::~CDlgCloudCheckProgress() = default;

// DDX_Control ties the members to the dialog's controls, so m_bar, m_percent, m_stop and m_list
// can be used only once this has run.
void CDlgCloudCheckProgress::DoDataExchange(CDataExchange* dx) {
  CDialog_Common::DoDataExchange(dx);
  DDX_Control(dx, IDC_CLOUDCHECK_BAR, m_bar);
  DDX_Control(dx, IDC_CLOUDCHECK_PERCENT, m_percent);
  DDX_Control(dx, IDC_CLOUDCHECK_STOP, m_stop);
  DDX_Control(dx, IDC_CLOUDCHECK_LIST, m_list);
}

BOOL CDlgCloudCheckProgress::OnInitDialog() {
  // The base call comes first because it triggers DoDataExchange; the list and bar calls below
  // need attached controls.
  CDialog_Common::OnInitDialog();
  SetBackgroundColor(kWhite);
  m_list.SetExtendedStyle(m_list.GetExtendedStyle() | LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
  m_list.InsertColumn(0, L"序号", LVCFMT_LEFT, 50);
  m_list.InsertColumn(1, L"规则名称", LVCFMT_LEFT, 260);
  m_list.InsertColumn(2, L"结果统计", LVCFMT_LEFT, 250);
  m_bar.SetBarColor(kBarStart);
  m_bar.SetBkColor(kWhite);
  m_bar.SetStep(1);
  // A stop requested before the window was created does not carry over into it.
  model_.ClearStop();
  ShowBar();
  return TRUE;
}

void CDlgCloudCheckProgress::ShowBar() {
  // The range goes before the position, because a progress bar clamps a position to the range it
  // has at that moment.
  m_bar.SetRange32(0, model_.RangeUpper());
  m_bar.SetPos(model_.Position());
  m_percent.SetWindowText(model_.PercentText());
}

void CDlgCloudCheckProgress::ResetForRun(const NDataModelDataSet* moduleSet, const AcArray<int>& checkTypes) {
  model_.ResetForRun(moduleSet, checkTypes);
  if (!m_hWnd) return;
  qzplat::CallOnUiThread([&] {
    m_list.DeleteAllItems();
    ShowBar();
  });
}

void CDlgCloudCheckProgress::UpdateProgress(int checkType, const CString& text, double fraction) {
  const CCloudCheckProgressModel::Change change = model_.Report(checkType, text, fraction);
  if (!m_hWnd) return;
  // The lambda holds change by reference, so the call has to finish before this method returns.
  qzplat::CallOnUiThread([&] {
    ShowBar();
    const std::vector<CCloudCheckProgressModel::Row> rows = model_.Rows();
    // A report without a valid row moves just the bar and the percentage.
    if (change.row < 0 || change.row >= static_cast<int>(rows.size())) return;
    const CCloudCheckProgressModel::Row& row = rows[static_cast<std::size_t>(change.row)];
    // With three items in the list, a change to row 3 appends an item, while a change to row 1
    // rewrites column 2 alone, since its number and name stay as inserted.
    if (change.added || change.row >= m_list.GetItemCount()) {
      CString number;
      number.Format(L"%d", row.number);
      const int item = m_list.InsertItem(m_list.GetItemCount(), number);
      m_list.SetItemData(item, static_cast<DWORD_PTR>(row.checkType));
      m_list.SetItemText(item, 1, row.name);
      m_list.SetItemText(item, 2, row.text);
    } else {
      m_list.SetItemText(change.row, 2, row.text);
    }
  });
}

void CDlgCloudCheckProgress::Repaint() {
  if (!m_hWnd) return;
  qzplat::CallOnUiThread([&] { ::InvalidateRect(m_hWnd, nullptr, TRUE); });
}

// Interrupts nothing by itself: the run goes on until the runner reads the flag through
// IsStopRequested.
void CDlgCloudCheckProgress::OnBnClickedStop() { model_.RequestStop(); }

void CDlgCloudCheckProgress::OnBnClickedClose() { OnCancel(); }

// The base method is not called, as MFC's own ends a modal dialog. The handle stays valid, so
// later reports keep updating the hidden controls.
void CDlgCloudCheckProgress::OnCancel() {
  // A modeless window: closing it hides it; the driver destroys it.
  ShowWindow(SW_HIDE);
}
