// The project's other items (fields: CProject_EditOtherItemTable::CFieldInfo;
// itemcharacter is a BLOB).
#pragma once
#include "suite/qzprojdb/CAccessProject_TableBase.h"
#include "suite/qzprojdb/CProject_EditOtherItemTable.h"

class CAccessProject_EditOtherItemTable : public CAccessProject_TableBase {
 public:
  CAccessProject_EditOtherItemTable();

  // Deletes the rows that belong to no floor of the project (their floor
  // was deleted, or the floor id is not a floor id at all).
  BOOL RemoveDirtyData();
};
