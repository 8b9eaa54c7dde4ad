/*
 * Lets the user pick components, opens the private-attribute dialog on them and refreshes their
 * entities. A first dialog supplies the mode and column type: mode 0 picks components of one type,
 * other modes pick walls and columns together and keep the columns that meet a wall. The ids
 * array, passed by reference, carries the picks from step to step.
 */
#include "tools/PrivateAttrLogic.h"

#include "common/DocResourceScope.h"
#include "suite/qzbarcalcui/CGJ_Function.h"
#include "suite/qzcalcui/CDialog_PrivateAttrEdit.h"
#include "suite/qzcomps/CQZUI_Context.h"
#include "suite/qzlogic/CGjSelBase.h"
#include "suite/qzlogic/CRegistOpSingle.h"
#include "suite/qzlogic/CWallDeNameShow.h"
#include "suite/qzlogic/SLPubFun.h"
#include "tools/Dlg_PrivateAttr.h"

void CPrivateAttrLogic::AdjustPrivateAttr() {
  [[maybe_unused]] CWallDeNameShow names;
  AcDbObjectIdArray ids;
  if (SelectComponents(ids) == 1) ShowPrivateDlg(ids);
}

int CPrivateAttrLogic::SelectComponents(AcDbObjectIdArray& ids) {
  int mode = 0, columnType = 0;
  {
    CDocResourceScope scope;
    INT_PTR result = IDCANCEL;
    {
      // The inner block destroys the dialog while the resource scope still holds. PopNow then ends
      // that scope before the user picks in the drawing, and on cancel too.
      CDlg_PrivateAttr dialog;
      result = dialog.DoModal();
      mode = dialog.GetSelectMode();
      columnType = dialog.ColumnType;
    }
    scope.PopNow();
    if (result != IDOK) return 0;
  }
  SelectByMode(mode, columnType, ids);
  // Success depends on ids alone; the return values of the selection steps are not used.
  return ids.isEmpty() ? 0 : 1;
}

void CPrivateAttrLogic::SelectByMode(int mode, int columnType, AcDbObjectIdArray& ids) {
  if (mode == 0)
    SelectByGroup(ids);
  else
    SelectInWalls(columnType, ids);
}

int CPrivateAttrLogic::SelectByGroup(AcDbObjectIdArray& ids) {
  CGjOpList ops;
  if (CRegisterForCmd::GetAllSingleForCmd(ops) != 1) return 1;
  for (int kind : {-7, -6, -8, -9}) {
    CGjOp* op = nullptr;
    if (CRegistOpSingle::GetMe(kind, op) && op) ops.push_back(op);
  }
  CGjSelBase sel;
  sel.SetGroupSel(1);
  sel.SetGjOp(ops);
  sel.SetOnlyForOneGj(1);
  sel.SetSameComtypeSel(1);
  if (sel.DoUserMultiSel() == 5100 && sel.GetSelIdArr(ids) != 1) return 0;
  return 1;
}

AcDbObjectIdArray CPrivateAttrLogic::ColumnsAgainstWalls(const AcDbObjectIdArray& picked) {
  AcDbObjectIdArray walls, columns, found;
  for (const AcDbObjectId& id : picked) {
    int type = -1;
    SLPubFun::GetComTypeFromObjId(id, type);
    (type == 302 || type == 303 ? walls : columns).append(id);
  }
  if (walls.isEmpty() || columns.isEmpty()) return found;
  CIdMap map;
  SLPubFun::GetObjIn(columns, walls, map, 0.0);
  for (const AcDbObjectId& column : columns) {
    // A column needs a non-empty partner list: with C1 and C2 picked beside wall W, and W listed
    // for C1 only, the result is {C1}.
    IdArrayPtr partners;
    if (map.Lookup(column, partners) && partners && partners->length() > 0) found.append(column);
  }
  return found;
}

int CPrivateAttrLogic::SelectInWalls(int columnType, AcDbObjectIdArray& ids) {
  CGjOpList ops;
  if (CRegisterForCmd::GetAllSingleForCmd(ops) != 1) return 1;
  CGjSelBase sel;
  sel.SetGjOp(ops);
  // The filter asks for walls and one column type, so what ColumnsAgainstWalls sorts as non-walls
  // are the wanted columns.
  sel.SetFilterComTypeArr({302, 303, columnType});
  sel.SetOnlyForOneGj(0);
  if (sel.DoUserMultiSel() != 5100) return 1;
  AcDbObjectIdArray picked;
  if (sel.GetSelIdArr(picked) != 1) return 0;
  ids.append(ColumnsAgainstWalls(picked));
  return 1;
}

int CPrivateAttrLogic::ShowPrivateDlg(AcDbObjectIdArray& ids) {
  if (CQZUI_Context::Instance()->GetSoftRunMode() != 0)
    CGJ_Function::ShowPrivateDlg(ids);
  else
    InterfaceOfUI::ShowPrivateDlg(ids);
  if (!ids.isEmpty()) {
    // The type of the first id is used for the whole array, which relies on the selection
    // delivering a single type.
    int type = -1;
    SLPubFun::GetComTypeFromObjId(ids[0], type);
    SLPubFun::UpDateByComtype(type, ids, 1);
  }
  return 1;
}
