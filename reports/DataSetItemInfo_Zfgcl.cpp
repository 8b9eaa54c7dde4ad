#include "reports/DataSetItemInfo_Zfgcl.h"

int CDataSetItemInfo_Zfgcl::InitFieldStr() {
  AddField(L"indexs", ftInteger);
  AddField(L"code", ftString);
  AddField(L"calitem", ftString);
  AddField(L"unit", ftString);
  AddField(L"gcl", ftString);
  return GetFieldCount();
}
