// Component questions of the project database that the quantity tools ask.
#pragma once
#include "suite/qztables/NDataModelDataSet.h"

class CProjectComponentsOpr {
 public:
  // 1 and the component's section-graph parameter rows (parmname,
  // parmvalue), owned by the caller (empty for a component without any);
  // 0 and null without a project.
  static int GetVectorParmDataSet(int comId, NDataModelDataSet*& set);
};
