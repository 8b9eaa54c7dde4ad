// Operations on the suite's preset data sets.
#pragma once
#include "suite/qztables/NDataModelDataSet.h"

class CQzSpecialDataSetOpr {
 public:
  // Appends a copy of every shown row of source to target, as new rows.
  // Fields match by name regardless of case; a target without fields first
  // takes the source's, and source fields the target lacks are left out.
  // Values keep their nulls; BLOBs copy as bytes, anything else through its
  // text. Returns the number of rows copied.
  static int RowsCopy(const NDataModelDataSet& source, NDataModelDataSet& target);
};
