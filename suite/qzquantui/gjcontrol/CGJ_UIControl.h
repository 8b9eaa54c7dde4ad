// The quantity UI's component control: making components of the project;
// for the type change the parameter rows a new component of a type starts
// with, the parameter rows of a section graph, and a component's default
// bill item (CGJ_UIControl_TypeChange.cpp).
//
// System data ("界面数据" folder):
//   ComTypeParms.tsv  comtype and the fields of CSysComParamsSetTable, one row
//                     per parameter of the type, in order;
//   DefaultQD.tsv     comtype, qddetype (0 bill, 1 quota), code, name, unit:
//                     the rows a component of the type gets by default.
#pragma once
#include <memory>
#include <vector>

#include "platform/text/cstring.h"
#include "platform/win/windef.h"
#include "suite/qztables/NDataModelDataSet.h"

class CGJ_UIControl {
 public:
  static CGJ_UIControl* Instance();

  // A new component of the type on the floor under the name: TRUE and its
  // id. The project keeps no default parameters per type, so the new
  // component starts without parameter rows. The two flags (show it in the
  // component list, refresh the list) concern the host's list only.
  BOOL InsertGJ(int comType, int floorId, const CString& name, int showInList, int& comId, int refresh);

  // ---- component-type change
  // The type's parameter rows (the fields of the project's parameter table,
  // comid and id empty), owned by the caller; an empty set for a type the
  // system data does not know.
  std::unique_ptr<CSQLDataSet> GetComTypeParm(int floorId, int comType);
  // The graph's parameter rows (parmname, parmvalue), owned by the caller;
  // null for an unknown graph.
  std::unique_ptr<CSQLDataSet> GetVectorParmsTable(int vectorId);
  // Gives the component the default bill and quota rows of its type (in
  // place of any it has). listText: the components of the type on the
  // floor, "name\id;" each, the component itself last. 1 when the rows
  // were written; 0 when the list does not end with the component or the
  // rows cannot be written.
  int OnSetDefaultQD(int comId, int comType, int floorId, int flag, const CString& listText);
  // The component ids of a list text "name\id;..." in order; an entry whose
  // id part is no number is skipped.
  static std::vector<int> ParseComList(const CString& listText);

 private:
  CGJ_UIControl() = default;
};
