#include "suite/qzquantui/floorpicker/SL_UIFunction_ChooseFloor.h"

#include <vector>

#include "platform/mfc/afxwin.h"
#include "platform/res/resource_model.h"
#include "platform/thread/ui_thread.h"
#include "platform/ui_driver/ui_driver.h"
#include "suite/qzprojdata/CProject_FloorTable.h"
#include "suite/qzprojdb/CProjectFloorOpr.h"

namespace SL_UIFunction {
namespace {

qzplat::res::DialogItemTemplate Item(const wchar_t* statement, const wchar_t* cls, const wchar_t* text, int id,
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

class ChooseFloorDialog : public CDialog {
 public:
  ChooseFloorDialog(CString title, std::vector<FloorEntry> floors)
      : CDialog(kChooseFloorDialogId, nullptr), title_(std::move(title)), floors_(std::move(floors)) {}

  INT_PTR DoModal() override {
    if (m_hWnd) return -1;
    qzplat::res::DialogTemplate t;
    t.id = kChooseFloorDialogId;
    t.caption = title_.GetString();
    t.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_CENTER;
    t.fontName = L"宋体";
    t.pointSize = 9;
    t.items.push_back(Item(L"CONTROL", L"SysTreeView32", L"", kChooseFloorTreeId,
                           TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_CHECKBOXES | WS_BORDER | WS_TABSTOP, 7,
                           7, 150, 120));
    t.items.push_back(Item(L"DEFPUSHBUTTON", L"Button", L"确定", IDOK, BS_DEFPUSHBUTTON | WS_TABSTOP, 50, 134, 50, 14));
    t.items.push_back(Item(L"PUSHBUTTON", L"Button", L"取消", IDCANCEL, BS_PUSHBUTTON | WS_TABSTOP, 107, 134, 50, 14));
    t.cx = 164;
    t.cy = 155;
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
