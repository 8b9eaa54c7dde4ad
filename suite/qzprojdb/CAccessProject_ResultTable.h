// The project's calculation results (fields: CProject_ResultTable::CFieldInfo).
#pragma once
#include "suite/qzprojdb/CAccessProject_TableBase.h"
#include "suite/qzprojdb/CProject_ResultTable.h"

class CAccessProject_ResultTable : public CAccessProject_TableBase {
 public:
  CAccessProject_ResultTable();
};
