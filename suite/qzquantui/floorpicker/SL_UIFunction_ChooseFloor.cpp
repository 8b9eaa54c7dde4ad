#include "suite/qzquantui/floorpicker/SL_UIFunction_ChooseFloor.h"

#include <vector>

#include "platform/mfc/afxwin.h"
#include "suite/qzprojdata/CProject_FloorTable.h"
#include "suite/qzprojdb/CProjectFloorOpr.h"
#include "suite/qzuikit/ui/CCodeTemplateDialog.h"

namespace SL_UIFunction {
namespace {

struct FloorEntry {
  int id;
  CString name;
};

class ChooseFloorDialog : public CCodeTemplateDialog {
 public:
  ChooseFloorDialog(CString title, std::vector<FloorEntry> floors)
      : CCodeTemplateDialog(kChooseFloorDialogId, nullptr), title_(std::move(title)), floors_(std::move(floors)) {}

  INT_PTR DoModal() override {
    qzplat::res::DialogTemplate t = NewTemplate(kChooseFloorDialogId, title_);
    t.items.push_back(Item(L"CONTROL", L"SysTreeView32", L"", kChooseFloorTreeId,
                           TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_CHECKBOXES | WS_BORDER | WS_TABSTOP, 7,
                           7, 150, 120));
    t.items.push_back(Item(L"DEFPUSHBUTTON", L"Button", L"确定", IDOK, BS_DEFPUSHBUTTON | WS_TABSTOP, 50, 134, 50, 14));
    t.items.push_back(Item(L"PUSHBUTTON", L"Button", L"取消", IDCANCEL, BS_PUSHBUTTON | WS_TABSTOP, 107, 134, 50, 14));
    t.cx = 164;
    t.cy = 155;
    return RunModal(t);
  }

  std::vector<int> chosen;

 protected:
  BOOL OnInitDialog() override {
    CDialog::OnInitDialog();
    auto* tree = static_cast<CTreeCtrl*>(GetDlgItem(kChooseFloorTreeId));
    if (tree)
      for (const FloorEntry& f : floors_) {
        HTREEITEM item = tree->InsertItem(f.name);
        tree->SetItemData(item, static_cast<DWORD_PTR>(f.id));
        items_.push_back(item);
      }
    return TRUE;
  }

  void OnOK() override {
    chosen.clear();
    if (auto* tree = static_cast<CTreeCtrl*>(GetDlgItem(kChooseFloorTreeId)))
      for (HTREEITEM item : items_)
        if (tree->GetCheck(item)) chosen.push_back(static_cast<int>(tree->GetItemData(item)));
    CDialog::OnOK();
  }

 private:
  CString title_;
  std::vector<FloorEntry> floors_;
  std::vector<HTREEITEM> items_;
};

}  // namespace

int Get_Choose_Floor(const CString& title, CUIntArray& floors) {
  floors.RemoveAll();
  const auto set = CProjectFloorOpr::GetSortDataSet();
  if (!set) return 0;
  using F = CProject_FloorTable::CFieldInfo;
  std::vector<FloorEntry> entries;
  for (int r = 1; r <= set->GetRowCount(); ++r) {
    CString name = set->GetAsString(F::lcmc, r) + L"层";
    entries.push_back({set->GetAsInteger(F::id, r), name});
  }
  ChooseFloorDialog dialog(title, std::move(entries));
  if (dialog.DoModal() != IDOK) return 0;
  for (int id : dialog.chosen) floors.Add(static_cast<UINT>(id));
  return 1;
}

}  // namespace SL_UIFunction
