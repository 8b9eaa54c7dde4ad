// The rows of the per-unit quantity page: indexs (int), unit, gcl (texts).
#pragma once
#include "suite/qztables/NDataModelDataSet.h"

class CDataSetItemInfo_UnitGcl : public NDbDataSet {
 public:
  CDataSetItemInfo_UnitGcl() { EnsureFields(); }
  int InitFieldStr() override;
};
