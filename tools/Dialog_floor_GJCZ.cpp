/*
 * Lets the user pick a floor and component types and shows the matching objects of that floor's
 * drawing as a reference. The three Init methods fill the controls with ids and type codes behind
 * the visible names. OnOK reads those back, fetches the floor's drawing, collects and filters the
 * objects, and replaces the reference shown before. The drawing has to outlive the building of the
 * reference and is deleted only if the fetch handed over ownership.
 */
#include "tools/Dialog_floor_GJCZ.h"

#include <vector>

#include "platform/acad/db/host_services.h"
#include "platform/acad/docman/doc_lock.h"
#include "platform/text/crt.h"
#include "resources/resource.h"
#include "suite/qzcomps/CGJType_ListArray.h"
#include "suite/qzcomps/CQZUI_Context.h"
#include "suite/qzlogic/SLPubFun.h"
#include "suite/qzprojdb/CAccessProject_FloorTable.h"
#include "suite/qzprojdb/CProjectVar.h"
#include "suite/qzprojdb/CSLComponentManager.h"
#include "suite/qzprojdata/CProject_FloorTable.h"
#include "suite/qzquantui/floordwg/CFloorDwg_Control.h"
#include "suite/qzuikit/messagebox/Globel_Function_MessageBox.h"
#include "tools/FloorReference.h"

CDialog_floor_GJCZ::CDialog_floor_GJCZ(CWnd* parent) : CDialog(IDD_DLG_FLOOR_GJCZ, parent) {}

CDialog_floor_GJCZ::~CDialog_floor_GJCZ() = default;

void CDialog_floor_GJCZ::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Control(dx, IDC_GJCZ_FLOOR, m_floor);
  DDX_Control(dx, IDC_GJCZ_LEVEL, m_level);
  DDX_Control(dx, IDC_GJCZ_TYPETREE, m_tree);
}

BOOL CDialog_floor_GJCZ::OnInitDialog() {
  CDialog::OnInitDialog();
  InitBaseLevelCombo();
  InitFloorCombo();
  InitComTypeTree();
  return TRUE;
}

void CDialog_floor_GJCZ::InitBaseLevelCombo() {
  CStringArray names, values;
  names.Add(L"基准层");
  values.Add(L"0");
  m_level.SetValueArray(names, values);
  m_level.SetValue(L"0");
  // The combo has one entry and is disabled, so its value cannot be changed, and OnOK does not
  // read it.
  m_level.EnableWindow(FALSE);
}

void CDialog_floor_GJCZ::InitFloorCombo() {
  using F = CProject_FloorTable::CFieldInfo;
  CStringArray names, values;
  if (auto floors = CAccessProject_FloorTable().GetSortDataSet())
    for (int r = 1; r <= floors->GetRowCount(); ++r) {
      CString id;
      id.Format(L"%d", floors->GetAsInteger(F::id, r));
      names.Add(floors->GetAsString(F::lcmc, r));
      values.Add(id);
    }
  m_floor.SetValueArray(names, values);
  if (names.GetSize() > 0) {
    CString current;
    current.Format(L"%d", CSLComponentManager::Instance()->GetCurFloorID());
    // The current floor is preselected by its id, not by its place in the list.
    m_floor.SetValue(current);
  }
}

void CDialog_floor_GJCZ::InitComTypeTree() {
  m_tree.ModifyStyle(0, WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | TVS_HASBUTTONS | TVS_HASLINES |
                            TVS_LINESATROOT | TVS_DISABLEDRAGDROP | TVS_SHOWSELALWAYS);
  CStringArray codes;
  // The run mode decides which type list is offered; OnOK tests the same mode before expanding
  // wall groups.
  if (CQZUI_Context::Instance()->GetSoftRunMode() == 0)
    CGJType_ListArray::Instance()->GetAllComTypeArray(codes);
  else
    CGJ_GJType_ListArray::Instance()->GetAllComTypeArray(codes);
  const auto items = floorref::BuildTypeTree(codes, floorref::ParseExcluded(floorref::ReadNoNeedComType()),
                                             [](const CString& code, CString& name) {
                                               // The return value reports whether the code has a
                                               // name.
                                               name = CGJType_ListArray::GetComTypeName(_wtoi(code));
                                               return !name.IsEmpty();
                                             });
  HTREEITEM root = m_tree.InsertOwnItem(nullptr, L"所有构件", 0);
  std::vector<HTREEITEM> made;
  for (const floorref::TypeTreeItem& item : items)
    made.push_back(m_tree.InsertOwnItem(item.parent < 0 ? root : made[static_cast<std::size_t>(item.parent)],
                                        item.text, static_cast<DWORD_PTR>(item.code)));
  m_tree.Expand(root, TVE_EXPAND);
}

void CDialog_floor_GJCZ::CollectSelectedTypes(const CQzMutiTreeCtrl& tree, AcArray<int>& types, HTREEITEM item) {
  for (; item; item = tree.GetNextSiblingItem(item)) {
    // Only items without children are collected. A parent is just descended into, so its own code
    // is not added even when it is ticked: a group with children 5 and 7, of which only 7 is
    // ticked, yields 7. A null item ends the loop.
    if (tree.ItemHasChildren(item))
      CollectSelectedTypes(tree, types, tree.GetChildItem(item));
    else if (tree.GetMutiTreeItemState(item) == CQzMutiTreeCtrl::kTicked)
      types.append(static_cast<int>(tree.GetItemData(item)));
  }
}

void CDialog_floor_GJCZ::OnOK() {
  const int floorId = _wtoi(m_floor.GetValue());
  AcArray<int> ticked;
  CollectSelectedTypes(m_tree, ticked, m_tree.GetRootItem());
  std::vector<int> types(ticked.begin(), ticked.end());
  if (CQZUI_Context::Instance()->GetSoftRunMode() != 0) floorref::ExpandWallGroups(types);
  // opened is replaced by the fetch. Nonzero means the drawing was read for this call and is
  // deleted below; zero means it belongs elsewhere and must be left alone.
  int opened = 1;
  AcDbDatabase* db = CFloorDwg_Control::Instance()->GetDWGFileDataBase_FloorID(floorId, opened);
  // On failure the dialog stays open for another choice, and the reference already shown is
  // untouched because it has not been cleared yet.
  if (!db) {
    CString floorName;
    m_floor.GetWindowText(floorName);
    Globel_Function::QZMessageBox(L"无法读取楼层“" + floorName + L"”的图纸,未参照。", L"", 0);
    return;
  }
  {
    // The working drawing's document stays locked while the reference is replaced; the lock ends
    // with this block, before the drawing is deleted and the dialog closes.
    AcAxDocLock lock(acdbHostApplicationServices()->workingDatabase());
    AcArray<AcDbObjectId> ids;
    SLPubFun::GetObjsOfComtype(db, types, ids);
    SLPubFun::RemoveEntNotOnSameLevel(0, ids);
    const int currentFloor = CSLComponentManager::Instance()->GetCurFloorID();
    const int level = CProjectVar::Instance()->GetCurLevel();
    // The reference shown so far gives way to the new one.
    floorref::ClearReferenceContainer();
    // If the chosen floor is already the current base level, the user is told so and no new
    // reference is built, though the old one has been cleared.
    if (floorref::IsCurrentBaseLevel(floorId, currentFloor, level))
      Globel_Function::QZMessageBox(L"已经是当前基准层", L"", 0);
    else
      floorref::BuildFloorReference(ids, level, opened == 0);
  }
  // The collected ids refer to objects inside db, so it can go only after BuildFloorReference has
  // finished with them.
  if (opened) delete db;
  CDialog::OnOK();
}
