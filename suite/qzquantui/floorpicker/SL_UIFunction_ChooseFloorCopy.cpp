// The floor chooser of the copy to floors and its overlap question.
#include <vector>

#include "platform/mfc/afxwin.h"
#include "platform/res/resource_model.h"
#include "platform/thread/ui_thread.h"
#include "platform/ui_driver/ui_driver.h"
#include "suite/qzprojdata/CProject_FloorTable.h"
#include "suite/qzprojdata/messagebox/UIFunction_MessageBox.h"
#include "suite/qzprojdb/CProjectFloorOpr.h"
#include "suite/qzquantui/floorpicker/SL_UIFunction_ChooseFloor.h"

namespace SL_UIFunction {
namespace {

qzplat::res::DialogItemTemplate Control(const wchar_t* statement, const wchar_t* cls, const wchar_t* text, int id,
                                        DWORD style, int x, int y, int cx, int cy) {
  qzplat::res::DialogItemTemplate item;
  item.statement = statement;
  item.className = cls;
  item.text = text;
  item.id = id;
  item.style = style | WS_VISIBLE;
  item.x = x;
  item.y = y;
  item.cx = cx;
  item.cy = cy;
  return item;
}

struct FloorEntry {
  int id;
  CString name;
};

class ChooseFloorCopyDialog : public CDialog {
 public:
  ChooseFloorCopyDialog(CString title, std::vector<FloorEntry> floors, int mode)
      : CDialog(kChooseFloorCopyDialogId, nullptr), mode(mode), title_(std::move(title)), floors_(std::move(floors)) {}

  INT_PTR DoModal() override {
    if (m_hWnd) return -1;
    qzplat::res::DialogTemplate t;
    t.id = kChooseFloorCopyDialogId;
    t.caption = title_.GetString();
    t.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_CENTER;
    t.fontName = L"宋体";
    t.pointSize = 9;
    t.items.push_back(Control(L"CONTROL", L"SysTreeView32", L"", kChooseFloorTreeId,
                              TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_CHECKBOXES | WS_BORDER | WS_TABSTOP,
                              7, 7, 150, 110));
    t.items.push_back(Control(L"AUTORADIOBUTTON", L"Button", L"新增同名构件", kChooseFloorCopyModeNew,
                              BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP, 7, 121, 70, 10));
    t.items.push_back(Control(L"AUTORADIOBUTTON", L"Button", L"覆盖同名构件", kChooseFloorCopyModeCover,
                              BS_AUTORADIOBUTTON, 82, 121, 75, 10));
    t.items.push_back(Control(L"DEFPUSHBUTTON", L"Button", L"确定", IDOK, BS_DEFPUSHBUTTON | WS_GROUP | WS_TABSTOP,
                              50, 138, 50, 14));
    t.items.push_back(Control(L"PUSHBUTTON", L"Button", L"取消", IDCANCEL, BS_PUSHBUTTON | WS_TABSTOP, 107, 138, 50, 14));
    t.cx = 164;
    t.cy = 159;
    CWnd* owner = DefaultOwner();
    HWND ownerHwnd = owner ? owner->m_hWnd : nullptr;
    const bool disabledOwner = ownerHwnd && ::IsWindowEnabled(ownerHwnd);
    if (disabledOwner) ::EnableWindow(ownerHwnd, FALSE);
    m_nModalResult = -1;
    continueModal_ = true;
    int result = -1;
    if (CreateFromTemplate(t, nullptr, ownerHwnd, true)) {
      if (ContinueModal()) {
        ShowWindow(SW_SHOW);
        qzplat::UiThread::Instance().Pump();
        qzplat::UiDriver().RunModal(*this);
        if (ContinueModal() && ::IsWindow(m_hWnd)) EndModalLoop(IDCANCEL);
      }
      result = m_nModalResult;
    }
    continueModal_ = false;
    if (disabledOwner && ::IsWindow(ownerHwnd)) ::EnableWindow(ownerHwnd, TRUE);
    if (m_hWnd) {
      ShowWindow(SW_HIDE);
      DestroyWindow();
    }
    return result;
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
