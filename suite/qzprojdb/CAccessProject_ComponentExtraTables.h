// What a component carries beside its parameter rows, one accessor per
// table: bill/quota rows (CAccessProject_ComponentQDDETable.h), section-graph
// parameters (CProject_VectorParmsTable) and the own rebar graphic
// (CProject_OwnGangjinVectorTable). Every value is bound.
#pragma once
#include <vector>

#include "suite/qzprojdb/CAccessProject_ComponentQDDETable.h"
#include "suite/qzprojdb/CAccessProject_TableBase.h"
#include "suite/qzprojdb/CProject_ComponentExtraTables.h"

class CAccessProject_VectorParmsTable : public CAccessProject_TableBase {
 public:
  CAccessProject_VectorParmsTable();
  std::unique_ptr<CSQLDataSet> GetVectorParmDataSet(int comId);
  // As SetComID_NewQDDEDataSet, for the section-graph parameters.
  BOOL SetVectorParmDataSet(int comId, const NDataModelDataSet& rows);
};

class CAccessProject_OwnGangjinVectorTable : public CAccessProject_TableBase {
 public:
  CAccessProject_OwnGangjinVectorTable();
  // TRUE and a new buffer (the caller frees it with delete[]) with its size;
  // FALSE, a null buffer and size 0 when the component has no graphic.
  BOOL GetOwnGangjinVector(int comId, BYTE*& buffer, int& size);
  // Stores (replaces) the component's graphic; a size of 0 removes it.
  BOOL SetOwnGangJinVector(int comId, const BYTE* buffer, int size);
};

// Removes the rows of all three tables that belong to the component.
BOOL DeleteComponentExtras(int comId);
