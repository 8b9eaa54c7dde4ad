// Component questions of the open project that take several tables: the
// components' section graphs (vectors) and the floor outline of a copy.
#pragma once
#include "platform/win/windef.h"
#include "suite/qztables/NDataModelDataSet.h"

class CProjectComponentsOpr {
 public:
  // The component's own section parameters (VectorParms rows: "vectorid",
  // "parmname", "parmmode", "parmvalue"), by SortID; the caller deletes the
  // set. 1 and the set (empty for a component without any), 0 and null
  // when no project is open.
  static int GetVectorParmDataSet(int comId, NDataModelDataSet*& set);

  // The section graph of the quantity edition: the integer of the
  // component's attribute "VectorID"; 0 when it has none.
  static int GetVectorID(int comId);
  // The rebar edition's graph: the attribute "VectorID_Gj"; a component
  // without one uses the same graph in both editions (its "VectorID").
  static int GetVectorID_Gj(int comId);
  // The component of type 1302 (a floor's one basement-outline component)
  // that a copy to the floor uses: the floor's first one, by id, made (named
  // "地下室范围") when the floor has none. TRUE and its id.
  static BOOL CheckDxsfwCom(int floorId, int& comId);
};
