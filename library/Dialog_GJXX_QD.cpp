#include "library/Dialog_GJXX_QD.h"

#include "library/DeChapterSpec.h"
#include "library/LibraryUi.h"
#include "library/PickerLookup.h"
#include "library/PickerMessages.h"
#include "resources/resource.h"
#include "suite/qzlibdata/bill/CAccessQDData_RuleIndex_mTable.h"
#include "suite/qzlibdata/fields/CQDRuleIndex_mTable.h"

using F = CQDRuleIndex_mTable::CFieldInfo;

BEGIN_MESSAGE_MAP(CDialog_GJXX_QD, CAcUiDialog)
  ON_NOTIFY(NM_CLICK, IDC_GJXX_QD_BILLTREE, &CDialog_GJXX_QD::OnClickBillTree)
  ON_NOTIFY(NM_DBLCLK, IDC_GJXX_QD_BILLTREE, &CDialog_GJXX_QD::OnDblClkBillTree)
  ON_NOTIFY(NM_DBLCLK, IDC_GJXX_RATIONTREE, &CDialog_GJXX_QD::OnDblClkRationTree)
  ON_MESSAGE(WM_ACAD_KEEPFOCUS, &CDialog_GJXX_QD::OnKeepFocus)
END_MESSAGE_MAP()

CDialog_GJXX_QD::CDialog_GJXX_QD(CWnd* parent) : CAcUiDialog(IDD_GJXX_QD, parent) {}

CDialog_GJXX_QD::~CDialog_GJXX_QD() {
  // The trees go before the sets and the builder they were filled from.
  if (m_hWnd) DestroyWindow();
}

void CDialog_GJXX_QD::DoDataExchange(CDataExchange* dx) {
  CAcUiDialog::DoDataExchange(dx);
  DDX_Control(dx, IDC_GJXX_QD_BILLTREE, m_billTree);
  DDX_Control(dx, IDC_GJXX_RATIONTREE, m_rationTree);
}

BOOL CDialog_GJXX_QD::OnInitDialog() {
  CAcUiDialog::OnInitDialog();
  index_ = CAccessQDData_RuleIndex_mTable().GetDataSet();
  treeBuilder_ = std::make_unique<CLeftIncludeTree>(F::nodeid, F::nodename, 0);
  treeBuilder_->BuildTree(*index_, m_billTree);
  return TRUE;
}

void CDialog_GJXX_QD::ExpandRationNumbers(const CString& list, CStringArray& out) {
  for (const CString& number : library::ExpandRationNumbers(list).numbers) out.Add(number);
}

void CDialog_GJXX_QD::ShowBillRations(const CString& spec) { ShowRations(library::RationsOfSpec(spec)); }

void CDialog_GJXX_QD::ShowRations(const library::BillRations& found) {
  for (const library::PickerGroup& group : found.groups) {
    HTREEITEM parent = TVI_ROOT;
    if (group.titled) {
      parent = m_rationTree.InsertItem(group.title + L"\\", TVI_ROOT);
      m_rationTree.SetItemData(parent, 0);
    }
    for (const library::PickerRation& ration : group.rations)
      m_rationTree.SetItemData(m_rationTree.InsertItem(ration.text, parent), static_cast<DWORD_PTR>(ration.id));
    if (group.titled) m_rationTree.Expand(parent, TVE_EXPAND);
  }
  if (!found.message.IsEmpty()) library::Say(found.message);
}

void CDialog_GJXX_QD::OnClickBillTree(NMHDR*, LRESULT* result) {
  *result = 0;
  HTREEITEM item = library::ItemAtCursor(m_billTree);
  if (!item) return;
  m_rationTree.DeleteAllItems();
  // An indexed look-up of the item's spec, then one per quota number it names.
  ShowRations(library::LookUpBillRations(treeBuilder_->GetNodeCode(m_billTree.GetItemData(item))));
}

void CDialog_GJXX_QD::OnDblClkBillTree(NMHDR*, LRESULT* result) {
  *result = 0;
  HTREEITEM item = library::ItemAtCursor(m_billTree);
  if (!item || !owner_) return;
  const CString code = treeBuilder_->GetNodeCode(m_billTree.GetItemData(item));
  CString number;
  if (!library::BillToSend(*index_, code, number)) return;
  // Both texts stay alive until the owner has handled the message.
  ::SendMessage(owner_, WM_OTHERITEM_QD, reinterpret_cast<WPARAM>(number.GetString()),
                reinterpret_cast<LPARAM>(code.GetString()));
}

void CDialog_GJXX_QD::OnDblClkRationTree(NMHDR*, LRESULT* result) {
  *result = 0;
  HTREEITEM item = library::ItemAtCursor(m_rationTree);
  if (!item || !owner_) return;
  const DWORD_PTR id = m_rationTree.GetItemData(item);
  if (id != 0) ::SendMessage(owner_, WM_OTHERITEM_QDRATION, static_cast<WPARAM>(id), 0);
}
