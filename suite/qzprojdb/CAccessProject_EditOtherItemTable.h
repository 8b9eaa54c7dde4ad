// The project's other items (fields: CProject_EditOtherItemTable::CFieldInfo;
// itemcharacter is a BLOB).
#pragma once
#include "suite/qzprojdb/CAccessProject_TableBase.h"
#include "suite/qzprojdb/CProject_EditOtherItemTable.h"

class CAccessProject_EditOtherItemTable : public CAccessProject_TableBase {
 public:
  CAccessProject_EditOtherItemTable();

  // Takes out the rows that belong to no floor of the project (their floor
  // was deleted, or the floor id is not a floor id at all) and keeps them in
  // the table EditOtherItem_Removed, from which they can be restored. Only a
  // floor table that reads whole, holds floors and has integer ids decides;
  // otherwise every row stays. report says what was done or why nothing
  // was ("" when no row needed it). FALSE when the rows were not checked
  // (GetLastError tells why).
  BOOL RemoveDirtyData(CString& report);
  BOOL RemoveDirtyData();
};
