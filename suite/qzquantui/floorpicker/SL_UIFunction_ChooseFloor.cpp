#include "suite/qzquantui/floorpicker/SL_UIFunction_ChooseFloor.h"

#include <vector>

#include "platform/mfc/afxwin.h"
#include "suite/qzquantui/floorpicker/CFloorCheckDialog.h"

namespace SL_UIFunction {
namespace {

class ChooseFloorDialog : public CFloorCheckDialog {
 public:
  ChooseFloorDialog(CString title, std::vector<Floor> floors)
      : CFloorCheckDialog(kChooseFloorDialogId, std::move(title), std::move(floors)) {}

  INT_PTR DoModal() override {
    qzplat::res::DialogTemplate t = FloorTemplate(120);
    t.items.push_back(Item(L"DEFPUSHBUTTON", L"Button", L"确定", IDOK, BS_DEFPUSHBUTTON | WS_TABSTOP, 50, 134, 50, 14));
    t.items.push_back(Item(L"PUSHBUTTON", L"Button", L"取消", IDCANCEL, BS_PUSHBUTTON | WS_TABSTOP, 107, 134, 50, 14));
    t.cx = 164;
    t.cy = 155;
    return RunModal(t);
  }
};

}  // namespace

int Get_Choose_Floor(const CString& title, CUIntArray& floors) {
  floors.RemoveAll();
  std::vector<CFloorCheckDialog::Floor> entries;
  if (!CFloorCheckDialog::ProjectFloors(entries)) return 0;
  ChooseFloorDialog dialog(title, std::move(entries));
  if (dialog.DoModal() != IDOK) return 0;
  for (int id : dialog.chosen) floors.Add(static_cast<UINT>(id));
  return 1;
}

}  // namespace SL_UIFunction
