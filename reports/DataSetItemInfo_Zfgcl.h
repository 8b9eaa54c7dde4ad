// The rows of the per-practice quantity page: indexs (int), code, calitem,
// unit, gcl (texts).
#pragma once
#include "suite/qztables/NDataModelDataSet.h"

class CDataSetItemInfo_Zfgcl : public NDbDataSet {
 public:
  CDataSetItemInfo_Zfgcl() { EnsureFields(); }
  int InitFieldStr() override;
};
