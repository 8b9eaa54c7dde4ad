#include "suite/qzquantui/floorpicker/CFloorCheckDialog.h"

#include "platform/mfc/afxwin.h"
#include "suite/qzprojdata/CProject_FloorTable.h"
#include "suite/qzprojdb/CProjectFloorOpr.h"
#include "suite/qzquantui/floorpicker/SL_UIFunction_ChooseFloor.h"

namespace {

bool Listed(const CUIntArray* ids, int id) {
  for (int i = 0; ids && i < ids->GetSize(); ++i)
    if (static_cast<int>((*ids)[i]) == id) return true;
  return false;
}

}  // namespace

bool CFloorCheckDialog::ProjectFloors(std::vector<Floor>& floors, const CUIntArray* skipped) {
  const auto set = CProjectFloorOpr::GetSortDataSet();
  if (!set) return false;
  using F = CProject_FloorTable::CFieldInfo;
  for (int r = 1; r <= set->GetRowCount(); ++r) {
    const int id = set->GetAsInteger(F::id, r);
    if (!Listed(skipped, id)) floors.push_back({id, set->GetAsString(F::lcmc, r) + L"层"});
  }
  return true;
}

CFloorCheckDialog::CFloorCheckDialog(UINT templateId, CString title, std::vector<Floor> floors)
    : CCodeTemplateDialog(templateId, nullptr),
      templateId_(templateId),
      title_(std::move(title)),
      floors_(std::move(floors)) {}

qzplat::res::DialogTemplate CFloorCheckDialog::FloorTemplate(int height) const {
  qzplat::res::DialogTemplate t = NewTemplate(templateId_, title_);
  t.items.push_back(Item(L"CONTROL", L"SysTreeView32", L"", SL_UIFunction::kChooseFloorTreeId,
                         TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_CHECKBOXES | WS_BORDER | WS_TABSTOP, 7, 7,
                         150, height));
  return t;
}

BOOL CFloorCheckDialog::OnInitDialog() {
  CDialog::OnInitDialog();
  if (auto* tree = static_cast<CTreeCtrl*>(GetDlgItem(SL_UIFunction::kChooseFloorTreeId)))
    for (const Floor& f : floors_) {
      HTREEITEM item = tree->InsertItem(f.name);
      tree->SetItemData(item, static_cast<DWORD_PTR>(f.id));
      items_.push_back(item);
    }
  return TRUE;
}

void CFloorCheckDialog::OnOK() {
  chosen.clear();
  if (auto* tree = static_cast<CTreeCtrl*>(GetDlgItem(SL_UIFunction::kChooseFloorTreeId)))
    for (HTREEITEM item : items_)
      if (tree->GetCheck(item)) chosen.push_back(static_cast<int>(tree->GetItemData(item)));
  CDialog::OnOK();
}
