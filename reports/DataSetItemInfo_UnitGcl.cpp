#include "reports/DataSetItemInfo_UnitGcl.h"

int CDataSetItemInfo_UnitGcl::InitFieldStr() {
  AddField(L"indexs", ftInteger);
  AddField(L"unit", ftString);
  AddField(L"gcl", ftString);
  return GetFieldCount();
}
