#include "library/LibraryEditorDialog.h"

#include "library/Dialog_DEWH_ChapterInfo.h"
#include "library/Dialog_DEWH_ClipTable.h"
#include "library/LibraryUi.h"
#include "resources/resource.h"
#include "suite/qzgrid/GridNotify.h"
#include "suite/qzprojdata/gridface/CGridFaceManager.h"

using library::Say;

BEGIN_MESSAGE_MAP(CLibraryEditorDialog, CAcUiDialog)
  ON_BN_CLICKED(IDC_DEWH_ADD, &CLibraryEditorDialog::OnAddItem)
  ON_BN_CLICKED(IDC_DEWH_MODIFY, &CLibraryEditorDialog::OnModifyItem)
  ON_BN_CLICKED(IDC_DEWH_DELETE, &CLibraryEditorDialog::OnDeleteItem)
  ON_BN_CLICKED(IDC_DEWH_SORT, &CLibraryEditorDialog::OnSortItems)
  ON_BN_CLICKED(IDC_DEWH_PASTE, &CLibraryEditorDialog::OnPasteItems)
  ON_NOTIFY(NM_CLICK, IDC_DEWH_TREE, &CLibraryEditorDialog::OnClickTree)
  ON_NOTIFY(NM_RCLICK, IDC_DEWH_TREE, &CLibraryEditorDialog::OnRClickTree)
  ON_NOTIFY(qzgrid::kGridNotifyCellEnter, IDC_DEWH_GRID, &CLibraryEditorDialog::OnGridCellEnter)
  ON_COMMAND(ID_DEWH_ADDCHILD, &CLibraryEditorDialog::OnAddChildChapter)
  ON_COMMAND(ID_DEWH_DELETECHAPTER, &CLibraryEditorDialog::OnDeleteChapter)
  ON_COMMAND(ID_DEWH_ADDTOP, &CLibraryEditorDialog::OnAddTopChapter)
  ON_MESSAGE(WM_ACAD_KEEPFOCUS, &CLibraryEditorDialog::OnKeepFocus)
END_MESSAGE_MAP()

CLibraryEditorDialog::CLibraryEditorDialog(CWnd* parent, const Look& look)
    : CAcUiDialog(IDD_DEWH, parent), look_(look) {}

CLibraryEditorDialog::~CLibraryEditorDialog() = default;

void CLibraryEditorDialog::DoDataExchange(CDataExchange* dx) {
  CAcUiDialog::DoDataExchange(dx);
  DDX_Control(dx, IDC_DEWH_TREE, m_tree);
  DDX_Control(dx, IDC_DEWH_GRID, m_grid);
}

BOOL CLibraryEditorDialog::OnInitDialog() {
  CAcUiDialog::OnInitDialog();
  if (look_.caption) SetWindowText(look_.caption);
  LoadLibrary();
  treeBuilder_ = std::make_unique<CLeftIncludeTree>(look_.codeField, look_.nameField, 0);
  treeBuilder_->BuildTree(Library().ChapterSet(), m_tree, look_.treeDepth);
  m_grid.LoadGridSet(CGridFaceManager::Instance()->GetGridFace(look_.gridFace));
  return TRUE;
}

CString CLibraryEditorDialog::SelectedCode() const {
  HTREEITEM item = m_tree.GetSelectedItem();
  return item ? treeBuilder_->GetNodeCode(m_tree.GetItemData(item)) : CString();
}

CString CLibraryEditorDialog::ItemChapter(bool paste) {
  const CString code = SelectedCode();
  if (code.IsEmpty()) return CString();
  const CString why = Library().WhyNoItems(code, paste);
  if (!why.IsEmpty()) {
    Say(why);
    return CString();
  }
  return code;
}

void CLibraryEditorDialog::Rebind() { m_grid.SetDataSet(&Library().ItemSet()); }

void CLibraryEditorDialog::ShowChapterItems(HTREEITEM item) {
  if (!item) return;
  Library().ShowChapter(treeBuilder_->GetNodeCode(m_tree.GetItemData(item)));
  Rebind();
}

bool CLibraryEditorDialog::PasteInto(int billMode, NDataModelDataSet& target) {
  CDialog_DEWH_ClipTable clip(this);
  clip.SetBillMode(billMode);
  clip.SetTargetDataSet(&target);
  return library::RunNested(clip) == IDOK;
}

void CLibraryEditorDialog::OnClickTree(NMHDR*, LRESULT* result) {
  *result = 0;
  if (HTREEITEM item = library::ItemAtCursor(m_tree)) ShowChapterItems(item);
}

void CLibraryEditorDialog::OnGridCellEnter(NMHDR*, LRESULT* result) {
  *result = 0;
  m_grid.Redraw();
}

void CLibraryEditorDialog::OnRClickTree(NMHDR*, LRESULT* result) {
  *result = 1;
  HTREEITEM item = library::ItemAtCursor(m_tree);
  if (!item) return;
  m_tree.SelectItem(item);
  if (look_.showOnRightClick) ShowChapterItems(item);
  const CString code = SelectedCode();
  CMenu menu;
  menu.CreatePopupMenu();
  if (Library().WhyNoChildChapter(code).IsEmpty()) menu.AppendMenu(MF_STRING, ID_DEWH_ADDCHILD, L"添加");
  menu.AppendMenu(MF_STRING, ID_DEWH_DELETECHAPTER, L"删除");
  if (code.GetLength() == 2) menu.AppendMenu(MF_STRING, ID_DEWH_ADDTOP, L"添加同级节点");
  POINT at{};
  ::GetCursorPos(&at);
  menu.TrackPopupMenu(TPM_LEFTALIGN, at.x, at.y, this);
}

void CLibraryEditorDialog::OnAddChildChapter() {
  HTREEITEM parent = m_tree.GetSelectedItem();
  const CString code = SelectedCode();
  if (!parent || code.IsEmpty()) return;
  const CString why = Library().WhyNoChildChapter(code);
  if (!why.IsEmpty()) {
    Say(why);
    return;
  }
  CDialog_DEWH_ChapterInfo info(this);
  if (library::RunNested(info) != IDOK) return;
  const library::NewCode added = Library().AddChildChapter(code, info.GetChapterName());
  if (!added.ok()) {
    Say(added.error);
    return;
  }
  NDataModelDataSet& chapters = Library().ChapterSet();
  HTREEITEM node = treeBuilder_->InsertTreeNode(parent, chapters, chapters.FindRow(look_.codeField, added.code) - 1);
  m_tree.Expand(parent, TVE_EXPAND);
  if (node) m_tree.EnsureVisible(node);
}

void CLibraryEditorDialog::OnAddTopChapter() {
  CDialog_DEWH_ChapterInfo info(this);
  if (library::RunNested(info) != IDOK) return;
  const library::NewCode added = Library().AddTopChapter(info.GetChapterName());
  if (!added.ok()) {
    Say(added.error);
    return;
  }
  NDataModelDataSet& chapters = Library().ChapterSet();
  treeBuilder_->AddTree(chapters, chapters.FindRow(look_.codeField, added.code) - 1);
}

void CLibraryEditorDialog::OnDeleteChapter() {
  HTREEITEM item = m_tree.GetSelectedItem();
  if (!item) return;
  if (Say(look_.deleteQuestion, MB_YESNO) != IDYES) return;
  CString message;
  if (!Library().DeleteChapter(SelectedCode(), message)) {
    Say(message);
    return;
  }
  HTREEITEM parent = m_tree.GetParentItem(item);
  m_tree.DeleteItem(item);
  if (parent) ShowChapterItems(parent);
  else m_grid.SetDataSet(nullptr);
}

void CLibraryEditorDialog::OnOK() {
  CString error;
  if (!Library().Save(error)) {
    // Nothing was written: the editor stays open with every change.
    Say(CString(look_.saveFailed) + error);
    return;
  }
  m_grid.SetDataSet(nullptr);
  CAcUiDialog::OnOK();
}
