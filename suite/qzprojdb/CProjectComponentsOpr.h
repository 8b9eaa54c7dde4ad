// The components' section graphs (vectors).
#pragma once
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
};
