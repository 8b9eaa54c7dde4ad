/*
 * Connects the shared library editor dialog to the quota library. Each command gets a chapter or a
 * grid row, asks for input where needed, passes the change to the model and then calls Rebind.
 * LoadLibrary has to run before the commands, as they and Library() dereference the model.
 */
#include "library/Dialog_DEWH.h"

#include "library/Dialog_DEWN_DEInfo.h"
#include "library/LibraryUi.h"
#include "suite/qzlibdata/fields/CDEChapterTable.h"
#include "suite/qzlibdata/fields/CDERationTable.h"
#include "suite/qzlibdata/quota/CAccessDEData_RationTable.h"
#include "suite/qzprojdata/gridface/CGridFaceManager.h"

using library::RationText;
using C = CDEChapterTable::CFieldInfo;
using R = CDERationTable::CFieldInfo;

CDialog_DEWH::CDialog_DEWH(CWnd* parent)
    : CLibraryEditorDialog(parent, {nullptr, C::chapter, C::chaptername, 0, CGridFaceManager::DEWH_Grid, false,
                                    L"是否确认删除!(Y/N)", L"定额库保存失败,定额库未作任何修改:\n"}) {}

CDialog_DEWH::~CDialog_DEWH() = default;

void CDialog_DEWH::LoadLibrary() { model_ = library::QuotaLibraryModel::Load(); }

void CDialog_DEWH::OnAddItem() {
  const CString code = ItemChapter(false);
  if (code.IsEmpty()) return;
  CDialog_DEWN_DEInfo info(this);
  if (library::RunNested(info) != IDOK) return;
  model_->AddRation(code, info.GetQuotaInfo());
  Rebind();
}

void CDialog_DEWH::OnModifyItem() {
  const int row = m_grid.GetCurrentDataRow();
  RationText text;
  // Without a ration at the grid's current row there is nothing to edit, so the info dialog isn't
  // opened.
  if (!model_->GetRation(row, text)) return;
  CDialog_DEWN_DEInfo info(this);
  info.SetQuotaInfo(text);
  // The dialog works on its own copy of the texts, so a cancel leaves the model unchanged.
  if (library::RunNested(info) != IDOK) return;
  model_->ModifyRation(row, info.GetQuotaInfo());
  Rebind();
}

void CDialog_DEWH::OnDeleteItem() {
  if (model_->DeleteRation(m_grid.GetCurrentDataRow())) Rebind();
}

void CDialog_DEWH::OnSortItems() { ShowChapterItems(m_tree.GetSelectedItem()); }

void CDialog_DEWH::OnPasteItems() {
  const CString code = ItemChapter(true);
  if (code.IsEmpty()) return;
  CAccessDEData_RationTable rations;
  // The paste fills an empty scratch set first; the library changes only when PasteInto succeeds.
  auto pasted = rations.GetEmptyDataSet();
  if (!PasteInto(0, *pasted)) return;
  std::vector<RationText> rows;
  // Data set rows are counted from 1, so the last one equals the row count.
  for (int r = 1; r <= pasted->GetRowCount(); ++r)
    rows.push_back({pasted->GetAsString(R::denumber, r), pasted->GetAsString(R::subname, r),
                    pasted->GetAsString(R::unit, r)});
  model_->PasteRations(code, rows);
  Rebind();
}
