/*
 * Shows the stored beam and slab conversions of the current floor. FillTree reads the table once
 * to build the items, and ShowRow reads it again for the item reported by the tree's notification,
 * using the item's data as the row id. Nothing is written back.
 */
#include "tools/Dialog_LiangBanZS.h"

#include "resources/resource.h"
#include "suite/qzprojdb/CAccessProject_LiangBanZsTable.h"
#include "suite/qzprojdb/CSLComponentManager.h"
#include "tools/LiangBanZsView.h"

BEGIN_MESSAGE_MAP(CDialog_LiangBanZS, CAdUiDialog)
  ON_NOTIFY(kGJTypeTreeItemNotify, IDC_LBZS_TREE, &CDialog_LiangBanZS::OnTreeItemNotify)
  ON_BN_CLICKED(IDC_LBZS_ADD, &CDialog_LiangBanZS::OnBnClickedAddConversion)
  ON_BN_CLICKED(IDC_LBZS_DELETE, &CDialog_LiangBanZS::OnBnClickedDeleteResult)
  ON_WM_DESTROY()
END_MESSAGE_MAP()

CDialog_LiangBanZS::CDialog_LiangBanZS(CWnd* parent) : CAdUiDialog(IDD_DLG_LIANGBANZS, parent) {}

void CDialog_LiangBanZS::DoDataExchange(CDataExchange* dx) {
  CAdUiDialog::DoDataExchange(dx);
  DDX_Control(dx, IDC_LBZS_TREE, m_tree);
}

BOOL CDialog_LiangBanZS::OnInitDialog() {
  CAdUiDialog::OnInitDialog();
  FillTree();
  return TRUE;
}

void CDialog_LiangBanZS::FillTree() {
  m_tree.DeleteAllItems();
  const int floor = CSLComponentManager::Instance()->GetCurFloorID();
  CStringArray labels, codes;
  // If the table cannot be read, both arrays stay empty and the tree is built without items. Each
  // label and its code are added together, so they share an index.
  if (auto rows = CAccessProject_LiangBanZsTable().GetDataSet())
    for (const LiangBanZsItem& item : liangbanzs::FloorItems(*rows, floor)) {
      labels.Add(item.label);
      codes.Add(item.code);
    }
  m_tree.InitTree(labels, codes, nullptr);
  // The view shows values only: no check boxes.
  m_tree.ModifyStyle(TVS_CHECKBOXES, 0);
  // Dropping the style does not remove check images already given to items, so each item's state
  // image is reset to 0 as well.
  for (HTREEITEM item = m_tree.GetRootItem(); item; item = m_tree.GetNextSiblingItem(item))
    m_tree.SetItemState(item, 0, TVIS_STATEIMAGEMASK);
}

void CDialog_LiangBanZS::ShowRow(HTREEITEM item) {
  if (!item) return;
  // The fields are blanked before the lookup, so a row that is no longer found leaves them empty
  // instead of showing the previous item's values. A null item returns earlier and leaves them as
  // they are.
  for (int id : {IDC_LBZS_BEAMVOLUME, IDC_LBZS_SLABVOLUME, IDC_LBZS_SLABAREA, IDC_LBZS_THICKNESS}) SetDlgItemText(id, L"");
  const int rowId = static_cast<int>(m_tree.GetItemData(item));
  auto rows = CAccessProject_LiangBanZsTable().GetDataSet();
  LiangBanZsValues values;
  if (!rows || !liangbanzs::RowValues(*rows, CSLComponentManager::Instance()->GetCurFloorID(), rowId, values)) return;
  SetDlgItemText(IDC_LBZS_BEAMVOLUME, values.beamVolume);
  SetDlgItemText(IDC_LBZS_SLABVOLUME, values.slabVolume);
  SetDlgItemText(IDC_LBZS_SLABAREA, values.slabArea);
  SetDlgItemText(IDC_LBZS_THICKNESS, values.thickness);
}

void CDialog_LiangBanZS::OnTreeItemNotify(NMHDR* header, LRESULT* result) {
  *result = 0;
  // The cast relies on the message map, which routes only the tree's own notification here.
  ShowRow(reinterpret_cast<NMGJTYPETREE*>(header)->item);
}

void CDialog_LiangBanZS::OnBnClickedAddConversion() {}

void CDialog_LiangBanZS::OnBnClickedDeleteResult() {}

void CDialog_LiangBanZS::OnDestroy() { CAdUiDialog::OnDestroy(); }
