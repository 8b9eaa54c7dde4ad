#include "suite/qzquantui/floorpicker/SL_UIFunction_ChooseFloorComType.h"

#include <algorithm>
#include <vector>

#include "platform/mfc/afxwin.h"
#include "platform/res/resource_model.h"
#include "platform/text/crt.h"
#include "suite/qzcomps/CGJType_ListArray.h"
#include "suite/qzprojdata/CProject_FloorTable.h"
#include "suite/qzprojdb/CProjectFloorOpr.h"
#include "suite/qzuikit/ui/CCodeTemplateDialog.h"

namespace SL_UIFunction {
namespace {

struct Entry {
  int id;
  CString name;
  bool checked;
  bool family;                // a type family: its types go below it
  std::vector<int> members;   // a wall group's walls (rebar list)
  HTREEITEM item = nullptr;
};

bool Contains(const CUIntArray& a, int v) {
  for (int i = 0; i < a.GetSize(); ++i)
    if (static_cast<int>(a[i]) == v) return true;
  return false;
}

class ChooseDialog : public CCodeTemplateDialog {
 public:
  ChooseDialog(CString title, std::vector<Entry> floors, std::vector<Entry> types)
      : CCodeTemplateDialog(kChooseFloorComTypeDialogId, nullptr),
        title_(std::move(title)),
        floors_(std::move(floors)),
        types_(std::move(types)) {}

  INT_PTR DoModal() override {
    if (m_hWnd) return -1;
    qzplat::res::DialogTemplate t = NewTemplate(kChooseFloorComTypeDialogId, title_);
    const DWORD tree = TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_CHECKBOXES | WS_BORDER | WS_TABSTOP;
    t.items.push_back(Item(L"CONTROL", L"SysTreeView32", L"", kChooseFloorComTypeFloorTree, tree, 7, 7, 120, 160));
    t.items.push_back(Item(L"CONTROL", L"SysTreeView32", L"", kChooseFloorComTypeTypeTree, tree, 133, 7, 160, 160));
    t.items.push_back(Item(L"DEFPUSHBUTTON", L"Button", L"确定", IDOK, BS_DEFPUSHBUTTON | WS_TABSTOP, 180, 174, 50, 14));
    t.items.push_back(Item(L"PUSHBUTTON", L"Button", L"取消", IDCANCEL, BS_PUSHBUTTON | WS_TABSTOP, 243, 174, 50, 14));
    t.cx = 300;
    t.cy = 195;
    return RunModal(t);
  }

  std::vector<int> chosenFloors;
  std::vector<int> chosenTypes;

 protected:
  BOOL OnInitDialog() override {
    CDialog::OnInitDialog();
    if (auto* tree = static_cast<CTreeCtrl*>(GetDlgItem(kChooseFloorComTypeFloorTree)))
      for (Entry& f : floors_) {
        f.item = tree->InsertItem(f.name);
        tree->SetItemData(f.item, static_cast<DWORD_PTR>(f.id));
        tree->SetCheck(f.item, f.checked);
      }
    if (auto* tree = static_cast<CTreeCtrl*>(GetDlgItem(kChooseFloorComTypeTypeTree))) {
      HTREEITEM family = TVI_ROOT;
      for (Entry& e : types_) {
        e.item = tree->InsertItem(e.name, e.family ? TVI_ROOT : family);
        tree->SetItemData(e.item, static_cast<DWORD_PTR>(e.id));
        tree->SetCheck(e.item, e.checked);
        if (e.family) family = e.item;
      }
      for (Entry& e : types_)
        if (e.family) tree->Expand(e.item, TVE_EXPAND);
    }
    return TRUE;
  }

  void OnOK() override {
    chosenFloors.clear();
    chosenTypes.clear();
    if (auto* tree = static_cast<CTreeCtrl*>(GetDlgItem(kChooseFloorComTypeFloorTree)))
      for (const Entry& f : floors_)
        if (tree->GetCheck(f.item)) chosenFloors.push_back(f.id);
    if (auto* tree = static_cast<CTreeCtrl*>(GetDlgItem(kChooseFloorComTypeTypeTree)))
      for (const Entry& e : types_) {
        if (e.family || !tree->GetCheck(e.item)) continue;
        if (e.members.empty())
          chosenTypes.push_back(e.id);
        else
          chosenTypes.insert(chosenTypes.end(), e.members.begin(), e.members.end());
      }
    CDialog::OnOK();
  }

 private:
  CString title_;
  std::vector<Entry> floors_;
  std::vector<Entry> types_;
};

int Choose(const CString& title, CUIntArray& floors, CUIntArray& comTypes, bool rebar) {
  const auto set = CProjectFloorOpr::GetSortDataSet();
  if (!set) return 0;
  using F = CProject_FloorTable::CFieldInfo;
  std::vector<Entry> floorEntries;
  for (int r = 1; r <= set->GetRowCount(); ++r) {
    const int id = set->GetAsInteger(F::id, r);
    floorEntries.push_back({id, set->GetAsString(F::lcmc, r) + L"层", Contains(floors, id), false, {}});
  }
  CStringArray codes;
  if (rebar)
    CGJ_GJType_ListArray::Instance()->GetAllComTypeArray(codes);
  else
    CGJType_ListArray::Instance()->GetAllComTypeArray(codes);
  std::vector<Entry> typeEntries;
  for (int i = 0; i < codes.GetSize(); ++i) {
    const int code = _wtoi(codes[i]);
    Entry e{code, CGJType_ListArray::GetComTypeName(code), false, code % 100 == 0, {}};
    if (rebar)
      for (int m : CGJ_GJType_ListArray::GroupMembers(code)) e.members.push_back(m);
    if (!e.family) {
      e.checked = Contains(comTypes, code);
      for (int m : e.members) e.checked = e.checked || Contains(comTypes, m);
    }
    typeEntries.push_back(std::move(e));
  }
  ChooseDialog dialog(title, std::move(floorEntries), std::move(typeEntries));
  if (dialog.DoModal() != IDOK) return 0;
  floors.RemoveAll();
  for (int id : dialog.chosenFloors) floors.Add(static_cast<UINT>(id));
  comTypes.RemoveAll();
  for (int code : dialog.chosenTypes) comTypes.Add(static_cast<UINT>(code));
  return 1;
}

}  // namespace

int Get_Choose_Floor_ComType(const CString& title, CUIntArray& floors, CUIntArray& comTypes, int) {
  return Choose(title, floors, comTypes, false);
}

int Get_GJ_Choose_Floor_ComType(const CString& title, CUIntArray& floors, CUIntArray& comTypes, int) {
  return Choose(title, floors, comTypes, true);
}

}  // namespace SL_UIFunction
