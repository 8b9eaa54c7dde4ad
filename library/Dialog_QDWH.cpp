#include "library/Dialog_QDWH.h"

#include "library/Dialog_DEWH_ChapterInfo.h"
#include "library/Dialog_DEWH_ClipTable.h"
#include "library/Dialog_QDWH_QdInfo.h"
#include "library/LibraryUi.h"
#include "resources/resource.h"
#include "suite/qzgrid/GridNotify.h"
#include "suite/qzlibdata/bill/CAccessQDData_RuleIndex_mTable.h"
#include "suite/qzlibdata/fields/CQDRuleIndex_mTable.h"
#include "suite/qzprojdata/gridface/CGridFaceManager.h"
#include "suite/qzuikit/ui/CQzCommonUIInterface.h"

using library::BillLibraryModel;
using library::BillText;
using library::Say;
using F = CQDRuleIndex_mTable::CFieldInfo;

BEGIN_MESSAGE_MAP(CDialog_QDWH, CAcUiDialog)
  ON_BN_CLICKED(IDC_DEWH_ADD, &CDialog_QDWH::OnAddBill)
  ON_BN_CLICKED(IDC_DEWH_MODIFY, &CDialog_QDWH::OnModifyBill)
  ON_BN_CLICKED(IDC_DEWH_DELETE, &CDialog_QDWH::OnDeleteBill)
  ON_BN_CLICKED(IDC_DEWH_SORT, &CDialog_QDWH::OnSortBills)
  ON_BN_CLICKED(IDC_DEWH_PASTE, &CDialog_QDWH::OnPasteBills)
  ON_NOTIFY(NM_CLICK, IDC_DEWH_TREE, &CDialog_QDWH::OnClickTree)
  ON_NOTIFY(NM_RCLICK, IDC_DEWH_TREE, &CDialog_QDWH::OnRClickTree)
  ON_NOTIFY(qzgrid::kGridNotifyCellEnter, IDC_DEWH_GRID, &CDialog_QDWH::OnGridCellEnter)
  ON_NOTIFY(CGridCtrl_ParmsValue::kNotifyOpenRow, IDC_DEWH_GRID, &CDialog_QDWH::OnEditCharacteristics)
  ON_COMMAND(ID_DEWH_ADDCHILD, &CDialog_QDWH::OnAddChildChapter)
  ON_COMMAND(ID_DEWH_DELETECHAPTER, &CDialog_QDWH::OnDeleteChapter)
  ON_COMMAND(ID_DEWH_ADDTOP, &CDialog_QDWH::OnAddTopChapter)
  ON_MESSAGE(WM_ACAD_KEEPFOCUS, &CDialog_QDWH::OnKeepFocus)
END_MESSAGE_MAP()

CDialog_QDWH::CDialog_QDWH(CWnd* parent) : CAcUiDialog(IDD_DEWH, parent) {}

CDialog_QDWH::~CDialog_QDWH() = default;

void CDialog_QDWH::DoDataExchange(CDataExchange* dx) {
  CAcUiDialog::DoDataExchange(dx);
  DDX_Control(dx, IDC_DEWH_TREE, m_tree);
  DDX_Control(dx, IDC_DEWH_GRID, m_grid);
}

BOOL CDialog_QDWH::OnInitDialog() {
  CAcUiDialog::OnInitDialog();
  SetWindowText(L"清单维护");
  model_ = BillLibraryModel::Load();
  treeBuilder_ = std::make_unique<CLeftIncludeTree>(F::nodeid, F::nodename, 0);
  treeBuilder_->BuildTree(model_->Index(), m_tree, BillLibraryModel::kChapterLength);
  m_grid.LoadGridSet(CGridFaceManager::Instance()->GetGridFace(CGridFaceManager::QDWH_Grid));
  return TRUE;
}

CString CDialog_QDWH::SelectedCode() const {
  HTREEITEM item = m_tree.GetSelectedItem();
  return item ? treeBuilder_->GetNodeCode(m_tree.GetItemData(item)) : CString();
}

void CDialog_QDWH::Rebind() { m_grid.SetDataSet(&model_->Items()); }

void CDialog_QDWH::ShowChapterItems(HTREEITEM item) {
  if (!item) return;
  model_->ShowChapter(treeBuilder_->GetNodeCode(m_tree.GetItemData(item)));
  Rebind();
}

void CDialog_QDWH::OnClickTree(NMHDR*, LRESULT* result) {
  *result = 0;
  if (HTREEITEM item = library::ItemAtCursor(m_tree)) ShowChapterItems(item);
}

void CDialog_QDWH::OnGridCellEnter(NMHDR*, LRESULT* result) {
  *result = 0;
  m_grid.Redraw();
}

void CDialog_QDWH::OnAddBill() {
  const CString code = SelectedCode();
  if (code.IsEmpty()) return;
  const CString why = model_->WhyNoBills(code, false);
  if (!why.IsEmpty()) {
    Say(why);
    return;
  }
  CDialog_QDWH_QdInfo info(this);
  if (library::RunNested(info) != IDOK) return;
  if (!model_->AddBill(info.GetBillInfo())) Say(L"该章节下的编号已满,不能再增加!");
  Rebind();
}

void CDialog_QDWH::OnModifyBill() {
  const int row = m_grid.GetCurrentDataRow();
  BillText text;
  if (!model_->GetBill(row, text)) return;
  CDialog_QDWH_QdInfo info(this);
  info.SetBillInfo(text);
  if (library::RunNested(info) != IDOK) return;
  model_->ModifyBill(row, info.GetBillInfo());
  Rebind();
}

void CDialog_QDWH::OnDeleteBill() {
  if (model_->DeleteBill(m_grid.GetCurrentDataRow())) Rebind();
}

void CDialog_QDWH::OnSortBills() {
  if (SelectedCode().IsEmpty()) return;
  model_->SortItems();
  Rebind();
}

void CDialog_QDWH::OnPasteBills() {
  const CString code = SelectedCode();
  if (code.IsEmpty()) return;
  const CString why = model_->WhyNoBills(code, true);
  if (!why.IsEmpty()) {
    Say(why);
    return;
  }
  if (model_->ShownChapter() != code) ShowChapterItems(m_tree.GetSelectedItem());
  CAccessQDData_RuleIndex_mTable index;
  auto pasted = index.GetEmptyDataSet();
  CDialog_DEWH_ClipTable clip(this);
  clip.SetBillMode(1);
  clip.SetTargetDataSet(pasted.get());
  if (library::RunNested(clip) != IDOK) return;
  std::vector<BillText> rows;
  for (int r = 1; r <= pasted->GetRowCount(); ++r)
    rows.push_back({pasted->GetAsString(F::qdid, r), pasted->GetAsString(F::nodename, r),
                    pasted->GetAsString(F::unit, r), pasted->GetAsString(F::csxm, r)});
  if (model_->PasteBills(rows).size() < rows.size()) Say(L"该章节下的编号已满,不能再增加!");
  Rebind();
}

void CDialog_QDWH::OnEditCharacteristics(NMHDR*, LRESULT* result) {
  *result = 0;
  const CString code = model_->ItemCode(m_grid.GetCurrentDataRow());
  if (code.IsEmpty()) return;
  model_->ShowCharacteristics(code);
  auto variables = CAccessQDData_RuleIndex_mTable::GetVariableDataSet(model_->Items(), code);
  const int ok = CQzCommonUIInterface::GetInPutFromDlg_QDDE_XMTZ(&model_->Characteristics(), variables.get(), code);
  model_->CharacteristicsEdited(ok != 0);
}

void CDialog_QDWH::OnRClickTree(NMHDR*, LRESULT* result) {
  *result = 1;
  HTREEITEM item = library::ItemAtCursor(m_tree);
  if (!item) return;
  m_tree.SelectItem(item);
  ShowChapterItems(item);
  const CString code = SelectedCode();
  CMenu menu;
  menu.CreatePopupMenu();
  if (code.GetLength() < BillLibraryModel::kChapterLength) menu.AppendMenu(MF_STRING, ID_DEWH_ADDCHILD, L"添加");
  menu.AppendMenu(MF_STRING, ID_DEWH_DELETECHAPTER, L"删除");
  if (code.GetLength() == 2) menu.AppendMenu(MF_STRING, ID_DEWH_ADDTOP, L"添加同级节点");
  POINT at{};
  ::GetCursorPos(&at);
  menu.TrackPopupMenu(TPM_LEFTALIGN, at.x, at.y, this);
}

void CDialog_QDWH::OnAddChildChapter() {
  HTREEITEM parent = m_tree.GetSelectedItem();
  const CString code = SelectedCode();
  if (!parent || code.IsEmpty()) return;
  if (code.GetLength() >= BillLibraryModel::kChapterLength) {
    Say(L"不能增加子章节!");
    return;
  }
  CDialog_DEWH_ChapterInfo info(this);
  if (library::RunNested(info) != IDOK) return;
  const library::NewCode added = model_->AddChildChapter(code, info.GetChapterName());
  if (!added.ok()) {
    Say(added.error);
    return;
  }
  HTREEITEM node =
      treeBuilder_->InsertTreeNode(parent, model_->Index(), model_->Index().FindRow(F::nodeid, added.code) - 1);
  m_tree.Expand(parent, TVE_EXPAND);
  if (node) m_tree.EnsureVisible(node);
}

void CDialog_QDWH::OnAddTopChapter() {
  CDialog_DEWH_ChapterInfo info(this);
  if (library::RunNested(info) != IDOK) return;
  const library::NewCode added = model_->AddTopChapter(info.GetChapterName());
  if (!added.ok()) {
    Say(added.error);
    return;
  }
  treeBuilder_->AddTree(model_->Index(), model_->Index().FindRow(F::nodeid, added.code) - 1);
}

void CDialog_QDWH::OnDeleteChapter() {
  HTREEITEM item = m_tree.GetSelectedItem();
  if (!item) return;
  if (Say(L"是否确认删除!", MB_YESNO) != IDYES) return;
  CString message;
  if (!model_->DeleteChapter(SelectedCode(), message)) {
    Say(message);
    return;
  }
  HTREEITEM parent = m_tree.GetParentItem(item);
  m_tree.DeleteItem(item);
  if (parent) ShowChapterItems(parent);
  else m_grid.SetDataSet(nullptr);
}

void CDialog_QDWH::OnOK() {
  CString error;
  if (!model_->Save(error)) {
    Say(L"清单库保存失败,清单库未作任何修改:\n" + error);
    return;
  }
  m_grid.SetDataSet(nullptr);
  CAcUiDialog::OnOK();
}
