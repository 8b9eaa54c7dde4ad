// The floor chooser of the copy to floors and its overlap question.
#include <vector>

#include "platform/mfc/afxwin.h"
#include "suite/qzprojdata/CProject_FloorTable.h"
#include "suite/qzprojdata/messagebox/UIFunction_MessageBox.h"
#include "suite/qzprojdb/CProjectFloorOpr.h"
#include "suite/qzquantui/floorpicker/SL_UIFunction_ChooseFloor.h"
#include "suite/qzuikit/ui/CCodeTemplateDialog.h"

namespace SL_UIFunction {
namespace {

struct FloorEntry {
  int id;
  CString name;
};

class ChooseFloorCopyDialog : public CCodeTemplateDialog {
 public:
  ChooseFloorCopyDialog(CString title, std::vector<FloorEntry> floors, int mode)
      : CCodeTemplateDialog(kChooseFloorCopyDialogId, nullptr),
        mode(mode),
        title_(std::move(title)),
        floors_(std::move(floors)) {}

  INT_PTR DoModal() override {
    qzplat::res::DialogTemplate t = NewTemplate(kChooseFloorCopyDialogId, title_);
    t.items.push_back(Item(L"CONTROL", L"SysTreeView32", L"", kChooseFloorTreeId,
                           TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_CHECKBOXES | WS_BORDER | WS_TABSTOP, 7,
                           7, 150, 110));
    t.items.push_back(Item(L"AUTORADIOBUTTON", L"Button", L"新增同名构件", kChooseFloorCopyModeNew,
                           BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP, 7, 121, 70, 10));
    t.items.push_back(Item(L"AUTORADIOBUTTON", L"Button", L"覆盖同名构件", kChooseFloorCopyModeCover,
                           BS_AUTORADIOBUTTON, 82, 121, 75, 10));
    t.items.push_back(
        Item(L"DEFPUSHBUTTON", L"Button", L"确定", IDOK, BS_DEFPUSHBUTTON | WS_GROUP | WS_TABSTOP, 50, 138, 50, 14));
    t.items.push_back(Item(L"PUSHBUTTON", L"Button", L"取消", IDCANCEL, BS_PUSHBUTTON | WS_TABSTOP, 107, 138, 50, 14));
    t.cx = 164;
    t.cy = 159;
    return RunModal(t);
  }

  std::vector<int> chosen;
  int mode;

 protected:
  BOOL OnInitDialog() override {
    CDialog::OnInitDialog();
    if (auto* tree = static_cast<CTreeCtrl*>(GetDlgItem(kChooseFloorTreeId)))
      for (const FloorEntry& f : floors_) {
        HTREEITEM item = tree->InsertItem(f.name);
        tree->SetItemData(item, static_cast<DWORD_PTR>(f.id));
        items_.push_back(item);
      }
    CheckRadioButton(kChooseFloorCopyModeNew, kChooseFloorCopyModeCover,
                     mode == 1 ? kChooseFloorCopyModeCover : kChooseFloorCopyModeNew);
    return TRUE;
  }

  void OnOK() override {
    chosen.clear();
    if (auto* tree = static_cast<CTreeCtrl*>(GetDlgItem(kChooseFloorTreeId)))
      for (HTREEITEM item : items_)
        if (tree->GetCheck(item)) chosen.push_back(static_cast<int>(tree->GetItemData(item)));
    mode = GetCheckedRadioButton(kChooseFloorCopyModeNew, kChooseFloorCopyModeCover) == kChooseFloorCopyModeCover ? 1
                                                                                                                  : 0;
    CDialog::OnOK();
  }

 private:
  CString title_;
  std::vector<FloorEntry> floors_;
  std::vector<HTREEITEM> items_;
};

bool Listed(const CUIntArray& ids, int id) {
  for (int i = 0; i < ids.GetSize(); ++i)
    if (static_cast<int>(ids[i]) == id) return true;
  return false;
}

}  // namespace

int Get_Choose_Floor_QUICKCheck(const CString& title, const CUIntArray& given, CUIntArray& chosen, int& copyMode) {
  chosen.RemoveAll();
  const auto set = CProjectFloorOpr::GetSortDataSet();
  if (!set) return 0;
  using F = CProject_FloorTable::CFieldInfo;
  std::vector<FloorEntry> entries;
  for (int r = 1; r <= set->GetRowCount(); ++r) {
    const int id = set->GetAsInteger(F::id, r);
    if (!Listed(given, id)) entries.push_back({id, set->GetAsString(F::lcmc, r) + L"层"});
  }
  ChooseFloorCopyDialog dialog(title, std::move(entries), copyMode);
  if (dialog.DoModal() != IDOK) return 0;
  for (int id : dialog.chosen) chosen.Add(static_cast<UINT>(id));
  copyMode = dialog.mode;
  return 1;
}

int CreatDialog() {
  return UIFunction::QZMessageBox(L"复制的构件与目标楼层已有的构件重叠，是否删除被重叠的已有构件？", L"", MB_YESNO) ==
                 IDYES
             ? 1
             : 0;
}

}  // namespace SL_UIFunction
