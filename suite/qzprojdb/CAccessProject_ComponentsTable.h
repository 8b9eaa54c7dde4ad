// The project's components (fields: CProject_ComponentsTable::CFieldInfo).
#pragma once
#include <vector>

#include "platform/collections/afxtempl.h"
#include "suite/qzprojdb/CAccessProject_TableBase.h"
#include "suite/qzprojdb/CProject_ComponentsTable.h"

// One component row.
struct CComponentRecord {
  int id = 0;
  int floorId = 0;
  int comType = 0;
  CString comName;
  int showId = 0;
  CString bz;
};

class CAccessProject_ComponentsTable : public CAccessProject_TableBase {
 public:
  CAccessProject_ComponentsTable();

  // FALSE when the component is unknown.
  BOOL GetComponentRecord(int comId, CComponentRecord& record);
  // The components of one type on one floor, by id, in parallel arrays.
  BOOL GetComsListData(int floorId, int comType, CUIntArray& ids, CStringArray& names);
  // Every component id, ascending.
  BOOL GetAllComIDArr(CUIntArray& ids);

  // Component look-up and creation by name (CAccessProject_ComponentsTable_Names.cpp).
  // TRUE and the id of the first component (lowest id) of that name and type on the floor.
  BOOL FindComponent_ComName(const CString& name, int comType, int& comId, int floorId);
  // A new component row: TRUE and its id (the table's next id).
  BOOL InsertComponent(int comType, int floorId, const CString& name, int& comId);
  // The remark of a component; empty for an unknown one.
  CString GetComponentBz(int comId);
  BOOL SetComponentBz(int comId, const CString& bz);
  // Removes a component row with its parameter rows, bill/quota rows,
  // section-graph parameters and own rebar graphic.
  BOOL DeleteComponent(int comId);
  // The component's bill/quota rows and section-graph parameters
  // (CAccessProject_ComponentExtraTables.h); owned by the caller.
  std::unique_ptr<CSQLDataSet> GetQDDEDataSet(int comId);
  std::unique_ptr<CSQLDataSet> GetVectorParmDataSet(int comId);

  // ---- component tools (CAccessProject_ComponentsTable_Types.cpp)
  // The ids of the components on the floors of the types, ascending; FALSE
  // when the table cannot be read.
  BOOL GetComponent_ComIDArr(const CUIntArray& floorIds, const CUIntArray& comTypes, CUIntArray& ids);
  // The records of the components of one floor, by id.
  BOOL GetFloorComponents(int floorId, std::vector<CComponentRecord>& records);
  // TRUE when the component exists and its row now holds the type (name).
  BOOL SetComType(int comId, int comType);
  BOOL SetComName(int comId, const CString& name);
};
