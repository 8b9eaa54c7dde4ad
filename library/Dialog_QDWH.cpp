#include "library/Dialog_QDWH.h"

#include "library/Dialog_QDWH_QdInfo.h"
#include "library/LibraryUi.h"
#include "resources/resource.h"
#include "suite/qzlibdata/bill/CAccessQDData_RuleIndex_mTable.h"
#include "suite/qzlibdata/fields/CQDRuleIndex_mTable.h"
#include "suite/qzprojdata/gridface/CGridFaceManager.h"
#include "suite/qzuikit/ui/CQzCommonUIInterface.h"

using library::BillLibraryModel;
using library::BillText;
using library::Say;
using F = CQDRuleIndex_mTable::CFieldInfo;

BEGIN_MESSAGE_MAP(CDialog_QDWH, CLibraryEditorDialog)
  ON_NOTIFY(CGridCtrl_ParmsValue::kNotifyOpenRow, IDC_DEWH_GRID, &CDialog_QDWH::OnEditCharacteristics)
END_MESSAGE_MAP()

CDialog_QDWH::CDialog_QDWH(CWnd* parent)
    : CLibraryEditorDialog(parent, {L"清单维护", F::nodeid, F::nodename, BillLibraryModel::kChapterLength,
                                    CGridFaceManager::QDWH_Grid, true, L"是否确认删除!",
                                    L"清单库保存失败,清单库未作任何修改:\n"}) {}

CDialog_QDWH::~CDialog_QDWH() = default;

void CDialog_QDWH::LoadLibrary() { model_ = BillLibraryModel::Load(); }

void CDialog_QDWH::OnAddItem() {
  if (ItemChapter(false).IsEmpty()) return;
  CDialog_QDWH_QdInfo info(this);
  if (library::RunNested(info) != IDOK) return;
  if (!model_->AddBill(info.GetBillInfo())) Say(L"该章节下的编号已满,不能再增加!");
  Rebind();
}

void CDialog_QDWH::OnModifyItem() {
  const int row = m_grid.GetCurrentDataRow();
  BillText text;
  if (!model_->GetBill(row, text)) return;
  CDialog_QDWH_QdInfo info(this);
  info.SetBillInfo(text);
  if (library::RunNested(info) != IDOK) return;
  model_->ModifyBill(row, info.GetBillInfo());
  Rebind();
}

void CDialog_QDWH::OnDeleteItem() {
  if (model_->DeleteBill(m_grid.GetCurrentDataRow())) Rebind();
}

void CDialog_QDWH::OnSortItems() {
  if (SelectedCode().IsEmpty()) return;
  model_->SortItems();
  Rebind();
}

void CDialog_QDWH::OnPasteItems() {
  const CString code = ItemChapter(true);
  if (code.IsEmpty()) return;
  if (model_->ShownChapter() != code) ShowChapterItems(m_tree.GetSelectedItem());
  CAccessQDData_RuleIndex_mTable index;
  auto pasted = index.GetEmptyDataSet();
  if (!PasteInto(1, *pasted)) return;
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
