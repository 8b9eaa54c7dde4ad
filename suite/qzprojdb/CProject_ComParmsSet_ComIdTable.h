// Field names of the per-component parameter table: one row per parameter
// of a component, with the fields of a component parameter set.
#pragma once
#include "suite/qzprojdata/CSysComParamsSetTable.h"

class CProject_ComParmsSet_ComIdTable {
 public:
  struct CFieldInfo : CSysComParamsSetTable::CFieldInfo {
    static constexpr const wchar_t* id = L"id";        // row key
    static constexpr const wchar_t* comid = L"comid";  // the component
  };
};
