// The project's components (fields: CProject_ComponentsTable::CFieldInfo).
#pragma once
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
};
