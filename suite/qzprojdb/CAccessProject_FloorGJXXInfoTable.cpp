/*
 * Reads a floor's default concrete grade and cover from the row that matches both the floor and
 * the component kind.
 */
#include "suite/qzprojdb/CAccessProject_FloorGJXXInfoTable.h"

using qzsuite::projdb::SqlParam;
using F = CProject_FloorGJXXInfoTable::CFieldInfo;

CAccessProject_FloorGJXXInfoTable::CAccessProject_FloorGJXXInfoTable()
    : CAccessProject_TableBase(qzsuite::projdb::FloorGJXXInfoTableDef()) {}

int CAccessProject_FloorGJXXInfoTable::ConvertComType(int comType) {
  // Must come before the family rule, which would turn 104 and 107 into 100.
  if (comType == 104 || comType == 107) return 104;
  // Integer division drops the last two digits: 205 / 100 * 100 is 200. Values outside 100 to 999,
  // such as the cushion's -1, pass unchanged.
  if (comType >= 100 && comType < 1000) return comType / 100 * 100;
  return comType;
}

BOOL CAccessProject_FloorGJXXInfoTable::GetSpecifyTQD(int floorId, int kind, CString& text) {
  // kind is compared as given, while GetSpecifyBHC converts its type itself.
  auto set = Load(L"\"floorid\" = ?1 AND \"comtype\" = ?2",
                  {SqlParam(static_cast<long long>(floorId)), SqlParam(static_cast<long long>(kind))});
  if (!set || set->GetRowCount() == 0) return FALSE;
  text = set->GetAsString(F::tqd, 1);
  return TRUE;
}

BOOL CAccessProject_FloorGJXXInfoTable::GetSpecifyBHC(int floorId, int comType, int& cover) {
  auto set = Load(L"\"floorid\" = ?1 AND \"comtype\" = ?2",
                  {SqlParam(static_cast<long long>(floorId)), SqlParam(static_cast<long long>(ConvertComType(comType)))});
  if (!set || set->GetRowCount() == 0 || set->IsNull(F::bhc, 1) || set->GetAsInteger(F::bhc, 1) <= 0) return FALSE;
  cover = set->GetAsInteger(F::bhc, 1);
  return TRUE;
}
