// The project's bill results (fields: CProjectQD_ResultTable::CFieldInfo),
// handed out by id, so that a bill row comes before the rows under it.
#pragma once
#include "suite/qzprojdb/CAccessProject_TableBase.h"
#include "suite/qzprojdb/CProjectQD_ResultTable.h"

class CAccessProject_QD_ResultTable : public CAccessProject_TableBase {
 public:
  CAccessProject_QD_ResultTable();
};
