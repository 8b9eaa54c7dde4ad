#include "library/PickerPage.h"

#include "library/LibraryUi.h"
#include "resources/resource.h"

BEGIN_MESSAGE_MAP(CPickerPage, CAcUiDialog)
  ON_MESSAGE(WM_ACAD_KEEPFOCUS, &CPickerPage::OnKeepFocus)
END_MESSAGE_MAP()

CPickerPage::CPickerPage(UINT templateId, int chapterTreeId, const wchar_t* codeField, const wchar_t* nameField,
                         CWnd* parent)
    : CAcUiDialog(templateId, parent), chapterTreeId_(chapterTreeId), codeField_(codeField), nameField_(nameField) {}

CPickerPage::~CPickerPage() {
  // The trees go before the set and the builder they were filled from.
  if (m_hWnd) DestroyWindow();
}

void CPickerPage::DoDataExchange(CDataExchange* dx) {
  CAcUiDialog::DoDataExchange(dx);
  DDX_Control(dx, chapterTreeId_, m_chapterTree);
  DDX_Control(dx, IDC_GJXX_RATIONTREE, m_rationTree);
}

BOOL CPickerPage::OnInitDialog() {
  CAcUiDialog::OnInitDialog();
  chapters_ = LoadChapters();
  treeBuilder_ = std::make_unique<CLeftIncludeTree>(codeField_, nameField_, 0);
  treeBuilder_->BuildTree(*chapters_, m_chapterTree);
  return TRUE;
}

bool CPickerPage::ChapterAtCursor(CString& code) const {
  HTREEITEM item = library::ItemAtCursor(m_chapterTree);
  if (!item) return false;
  code = treeBuilder_->GetNodeCode(m_chapterTree.GetItemData(item));
  return true;
}

bool CPickerPage::ListedAtCursor(DWORD_PTR& data) const {
  HTREEITEM item = library::ItemAtCursor(m_rationTree);
  if (!item || !owner_) return false;
  data = m_rationTree.GetItemData(item);
  return true;
}
