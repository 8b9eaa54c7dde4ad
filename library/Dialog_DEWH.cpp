#include "library/Dialog_DEWH.h"

#include "library/Dialog_DEWH_ChapterInfo.h"
#include "library/Dialog_DEWH_ClipTable.h"
#include "library/Dialog_DEWN_DEInfo.h"
#include "library/LibraryUi.h"
#include "resources/resource.h"
#include "suite/qzgrid/GridNotify.h"
#include "suite/qzlibdata/fields/CDEChapterTable.h"
#include "suite/qzlibdata/fields/CDERationTable.h"
#include "suite/qzlibdata/quota/CAccessDEData_RationTable.h"
#include "suite/qzprojdata/gridface/CGridFaceManager.h"

using library::RationText;
using library::Say;
using C = CDEChapterTable::CFieldInfo;
using R = CDERationTable::CFieldInfo;

BEGIN_MESSAGE_MAP(CDialog_DEWH, CAcUiDialog)
  ON_BN_CLICKED(IDC_DEWH_ADD, &CDialog_DEWH::OnAddRation)
  ON_BN_CLICKED(IDC_DEWH_MODIFY, &CDialog_DEWH::OnModifyRation)
  ON_BN_CLICKED(IDC_DEWH_DELETE, &CDialog_DEWH::OnDeleteRation)
  ON_BN_CLICKED(IDC_DEWH_SORT, &CDialog_DEWH::OnSortRations)
  ON_BN_CLICKED(IDC_DEWH_PASTE, &CDialog_DEWH::OnPasteRations)
  ON_NOTIFY(NM_CLICK, IDC_DEWH_TREE, &CDialog_DEWH::OnClickTree)
  ON_NOTIFY(NM_RCLICK, IDC_DEWH_TREE, &CDialog_DEWH::OnRClickTree)
  ON_NOTIFY(qzgrid::kGridNotifyCellEnter, IDC_DEWH_GRID, &CDialog_DEWH::OnGridCellEnter)
  ON_COMMAND(ID_DEWH_ADDCHILD, &CDialog_DEWH::OnAddChildChapter)
  ON_COMMAND(ID_DEWH_DELETECHAPTER, &CDialog_DEWH::OnDeleteChapter)
  ON_COMMAND(ID_DEWH_ADDTOP, &CDialog_DEWH::OnAddTopChapter)
  ON_MESSAGE(WM_ACAD_KEEPFOCUS, &CDialog_DEWH::OnKeepFocus)
END_MESSAGE_MAP()

CDialog_DEWH::CDialog_DEWH(CWnd* parent) : CAcUiDialog(IDD_DEWH, parent) {}

CDialog_DEWH::~CDialog_DEWH() = default;

void CDialog_DEWH::DoDataExchange(CDataExchange* dx) {
  CAcUiDialog::DoDataExchange(dx);
  DDX_Control(dx, IDC_DEWH_TREE, m_tree);
  DDX_Control(dx, IDC_DEWH_GRID, m_grid);
}

BOOL CDialog_DEWH::OnInitDialog() {
  CAcUiDialog::OnInitDialog();
  model_ = library::QuotaLibraryModel::Load();
  treeBuilder_ = std::make_unique<CLeftIncludeTree>(C::chapter, C::chaptername, 0);
  treeBuilder_->BuildTree(model_->Chapters(), m_tree);
  m_grid.LoadGridSet(CGridFaceManager::Instance()->GetGridFace(CGridFaceManager::DEWH_Grid));
  return TRUE;
}

CString CDialog_DEWH::SelectedCode() const {
  HTREEITEM item = m_tree.GetSelectedItem();
  return item ? treeBuilder_->GetNodeCode(m_tree.GetItemData(item)) : CString();
}

void CDialog_DEWH::Rebind() { m_grid.SetDataSet(&model_->Rations()); }

void CDialog_DEWH::ShowChapterRations(HTREEITEM item) {
  if (!item) return;
  model_->ShowChapter(treeBuilder_->GetNodeCode(m_tree.GetItemData(item)));
  Rebind();
}

void CDialog_DEWH::OnClickTree(NMHDR*, LRESULT* result) {
  *result = 0;
  if (HTREEITEM item = library::ItemAtCursor(m_tree)) ShowChapterRations(item);
}

void CDialog_DEWH::OnGridCellEnter(NMHDR*, LRESULT* result) {
  *result = 0;
  m_grid.Redraw();
}

void CDialog_DEWH::OnAddRation() {
  const CString code = SelectedCode();
  if (code.IsEmpty()) return;
  const CString why = model_->WhyNoRations(code);
  if (!why.IsEmpty()) {
    Say(why);
    return;
  }
  CDialog_DEWN_DEInfo info(this);
  if (library::RunNested(info) != IDOK) return;
  model_->AddRation(code, info.GetQuotaInfo());
  Rebind();
}

void CDialog_DEWH::OnModifyRation() {
  const int row = m_grid.GetCurrentDataRow();
  RationText text;
  if (!model_->GetRation(row, text)) return;
  CDialog_DEWN_DEInfo info(this);
  info.SetQuotaInfo(text);
  if (library::RunNested(info) != IDOK) return;
  model_->ModifyRation(row, info.GetQuotaInfo());
  Rebind();
}

void CDialog_DEWH::OnDeleteRation() {
  if (model_->DeleteRation(m_grid.GetCurrentDataRow())) Rebind();
}

void CDialog_DEWH::OnSortRations() { ShowChapterRations(m_tree.GetSelectedItem()); }

void CDialog_DEWH::OnPasteRations() {
  const CString code = SelectedCode();
  if (code.IsEmpty()) return;
  const CString why = model_->WhyNoRations(code);
  if (!why.IsEmpty()) {
    Say(why);
    return;
  }
  CAccessDEData_RationTable rations;
  auto pasted = rations.GetEmptyDataSet();
  CDialog_DEWH_ClipTable clip(this);
  clip.SetBillMode(0);
  clip.SetTargetDataSet(pasted.get());
  if (library::RunNested(clip) != IDOK) return;
  std::vector<RationText> rows;
  for (int r = 1; r <= pasted->GetRowCount(); ++r)
    rows.push_back({pasted->GetAsString(R::denumber, r), pasted->GetAsString(R::subname, r),
                    pasted->GetAsString(R::unit, r)});
  model_->PasteRations(code, rows);
  Rebind();
}

void CDialog_DEWH::OnRClickTree(NMHDR*, LRESULT* result) {
  *result = 1;
  HTREEITEM item = library::ItemAtCursor(m_tree);
  if (!item) return;
  m_tree.SelectItem(item);
  const CString code = SelectedCode();
  CMenu menu;
  menu.CreatePopupMenu();
  if (!model_->ChapterHasRations(code)) menu.AppendMenu(MF_STRING, ID_DEWH_ADDCHILD, L"添加");
  menu.AppendMenu(MF_STRING, ID_DEWH_DELETECHAPTER, L"删除");
  if (code.GetLength() == 2) menu.AppendMenu(MF_STRING, ID_DEWH_ADDTOP, L"添加同级节点");
  POINT at{};
  ::GetCursorPos(&at);
  menu.TrackPopupMenu(TPM_LEFTALIGN, at.x, at.y, this);
}

void CDialog_DEWH::OnAddChildChapter() {
  HTREEITEM parent = m_tree.GetSelectedItem();
  const CString code = SelectedCode();
  if (!parent || code.IsEmpty()) return;
  if (model_->ChapterHasRations(code)) {
    Say(L"已经存在定额的章节，不能增加子章节!");
    return;
  }
  CDialog_DEWH_ChapterInfo info(this);
  if (library::RunNested(info) != IDOK) return;
  const library::NewCode added = model_->AddChildChapter(code, info.GetChapterName());
  if (!added.ok()) {
    Say(added.error);
    return;
  }
  const int row = model_->Chapters().FindRow(C::chapter, added.code);
  HTREEITEM node = treeBuilder_->InsertTreeNode(parent, model_->Chapters(), row - 1);
  m_tree.Expand(parent, TVE_EXPAND);
  if (node) m_tree.EnsureVisible(node);
}

void CDialog_DEWH::OnAddTopChapter() {
  CDialog_DEWH_ChapterInfo info(this);
  if (library::RunNested(info) != IDOK) return;
  const library::NewCode added = model_->AddTopChapter(info.GetChapterName());
  if (!added.ok()) {
    Say(added.error);
    return;
  }
  treeBuilder_->AddTree(model_->Chapters(), model_->Chapters().FindRow(C::chapter, added.code) - 1);
}

void CDialog_DEWH::OnDeleteChapter() {
  HTREEITEM item = m_tree.GetSelectedItem();
  if (!item) return;
  if (Say(L"是否确认删除!(Y/N)", MB_YESNO) != IDYES) return;
  const CString code = SelectedCode();
  CString message;
  if (!model_->DeleteChapter(code, message)) {
    Say(message);
    return;
  }
  HTREEITEM parent = m_tree.GetParentItem(item);
  m_tree.DeleteItem(item);
  if (parent) ShowChapterRations(parent);
  else m_grid.SetDataSet(nullptr);
}

void CDialog_DEWH::OnOK() {
  CString error;
  if (!model_->Save(error)) {
    // Nothing was written: the editor stays open with every change.
    Say(L"定额库保存失败,定额库未作任何修改:\n" + error);
    return;
  }
  m_grid.SetDataSet(nullptr);
  CAcUiDialog::OnOK();
}
