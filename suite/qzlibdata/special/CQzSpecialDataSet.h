// The suite's preset data sets of fixed layout.
#pragma once
#include "suite/qztables/NDataModelDataSet.h"

class CQzSpecialDataSet {
 public:
  // A new, empty sub-item set of an other-items row, owned by the caller:
  // id (int), positions, quantity, transformula (texts).
  static NDataModelDataSet* GetEditOtherItemDetailDataSet();
};
