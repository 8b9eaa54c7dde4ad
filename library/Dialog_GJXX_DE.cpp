#include "library/Dialog_GJXX_DE.h"

#include "library/LibraryUi.h"
#include "library/PickerLookup.h"
#include "library/PickerMessages.h"
#include "resources/resource.h"
#include "suite/qzlibdata/fields/CDEChapterTable.h"
#include "suite/qzlibdata/quota/CAccessDEData_ChapterTable.h"

using C = CDEChapterTable::CFieldInfo;

BEGIN_MESSAGE_MAP(CDialog_GJXX_DE, CAcUiDialog)
  ON_NOTIFY(NM_CLICK, IDC_GJXX_DE_CHAPTERTREE, &CDialog_GJXX_DE::OnClickChapterTree)
  ON_NOTIFY(NM_DBLCLK, IDC_GJXX_RATIONTREE, &CDialog_GJXX_DE::OnDblClkRationTree)
  ON_MESSAGE(WM_ACAD_KEEPFOCUS, &CDialog_GJXX_DE::OnKeepFocus)
END_MESSAGE_MAP()

CDialog_GJXX_DE::CDialog_GJXX_DE(CWnd* parent) : CAcUiDialog(IDD_GJXX_DE, parent) {}

CDialog_GJXX_DE::~CDialog_GJXX_DE() {
  // The trees go before the set and the builder they were filled from.
  if (m_hWnd) DestroyWindow();
}

void CDialog_GJXX_DE::DoDataExchange(CDataExchange* dx) {
  CAcUiDialog::DoDataExchange(dx);
  DDX_Control(dx, IDC_GJXX_DE_CHAPTERTREE, m_chapterTree);
  DDX_Control(dx, IDC_GJXX_RATIONTREE, m_rationTree);
}

BOOL CDialog_GJXX_DE::OnInitDialog() {
  CAcUiDialog::OnInitDialog();
  chapters_ = CAccessDEData_ChapterTable().GetDataSet();
  treeBuilder_ = std::make_unique<CLeftIncludeTree>(C::chapter, C::chaptername, 0);
  treeBuilder_->BuildTree(*chapters_, m_chapterTree);
  return TRUE;
}

void CDialog_GJXX_DE::OnClickChapterTree(NMHDR*, LRESULT* result) {
  *result = 0;
  HTREEITEM item = library::ItemAtCursor(m_chapterTree);
  if (!item) return;
  m_rationTree.DeleteAllItems();
  const CString code = treeBuilder_->GetNodeCode(m_chapterTree.GetItemData(item));
  for (const library::PickerRation& ration : library::LookUpChapterRations(code))
    m_rationTree.SetItemData(m_rationTree.InsertItem(ration.text, TVI_ROOT), static_cast<DWORD_PTR>(ration.id));
}

void CDialog_GJXX_DE::OnDblClkRationTree(NMHDR*, LRESULT* result) {
  *result = 0;
  HTREEITEM item = library::ItemAtCursor(m_rationTree);
  if (item && owner_) ::SendMessage(owner_, WM_OTHERITEM_RATION, static_cast<WPARAM>(m_rationTree.GetItemData(item)), 0);
}
