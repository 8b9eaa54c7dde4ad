// The floor chooser of the copy to floors and its overlap question.
#include <vector>

#include "platform/mfc/afxwin.h"
#include "suite/qzprojdata/messagebox/UIFunction_MessageBox.h"
#include "suite/qzquantui/floorpicker/CFloorCheckDialog.h"
#include "suite/qzquantui/floorpicker/SL_UIFunction_ChooseFloor.h"

namespace SL_UIFunction {
namespace {

class ChooseFloorCopyDialog : public CFloorCheckDialog {
 public:
  ChooseFloorCopyDialog(CString title, std::vector<Floor> floors, int mode)
      : CFloorCheckDialog(kChooseFloorCopyDialogId, std::move(title), std::move(floors)), mode(mode) {}

  INT_PTR DoModal() override {
    qzplat::res::DialogTemplate t = FloorTemplate(110);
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

  int mode;

 protected:
  BOOL OnInitDialog() override {
    CFloorCheckDialog::OnInitDialog();
    CheckRadioButton(kChooseFloorCopyModeNew, kChooseFloorCopyModeCover,
                     mode == 1 ? kChooseFloorCopyModeCover : kChooseFloorCopyModeNew);
    return TRUE;
  }

  void OnOK() override {
    mode = GetCheckedRadioButton(kChooseFloorCopyModeNew, kChooseFloorCopyModeCover) == kChooseFloorCopyModeCover ? 1
                                                                                                                  : 0;
    CFloorCheckDialog::OnOK();
  }
};

}  // namespace

int Get_Choose_Floor_QUICKCheck(const CString& title, const CUIntArray& given, CUIntArray& chosen, int& copyMode) {
  chosen.RemoveAll();
  std::vector<CFloorCheckDialog::Floor> entries;
  if (!CFloorCheckDialog::ProjectFloors(entries, &given)) return 0;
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
