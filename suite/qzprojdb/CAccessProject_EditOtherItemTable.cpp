#include "suite/qzprojdb/CAccessProject_EditOtherItemTable.h"

CAccessProject_EditOtherItemTable::CAccessProject_EditOtherItemTable()
    : CAccessProject_TableBase(qzsuite::projdb::EditOtherItemTableDef()) {}

BOOL CAccessProject_EditOtherItemTable::RemoveDirtyData() {
  // floorid is the "%d" text of a floor id; compare it as that text.
  return Execute(
      L"DELETE FROM \"EditOtherItem\" WHERE \"floorid\" IS NULL OR \"floorid\" NOT IN "
      L"(SELECT CAST(\"id\" AS TEXT) FROM \"Floor\")",
      {});
}
