#include "suite/qzquantui/gjcontrol/CGJ_UIControl.h"

#include "suite/qzprojdb/CAccessProject_ComponentsTable.h"

CGJ_UIControl* CGJ_UIControl::Instance() {
  static CGJ_UIControl control;
  return &control;
}

BOOL CGJ_UIControl::InsertGJ(int comType, int floorId, const CString& name, int, int& comId, int) {
  if (name.IsEmpty()) return FALSE;
  return CAccessProject_ComponentsTable().InsertComponent(comType, floorId, name, comId);
}
