// The project's beam/slab conversion rows (fields: CProject_LiangBanZsTable::CFieldInfo).
#pragma once
#include "suite/qzprojdb/CAccessProject_TableBase.h"
#include "suite/qzprojdb/CProject_LiangBanZsTable.h"

class CAccessProject_LiangBanZsTable : public CAccessProject_TableBase {
 public:
  // Creates the table in the open project when it has none yet.
  CAccessProject_LiangBanZsTable();

  // A stored value in the unit shown: the table keeps thousandths of the
  // units shown (litres for m3, 0.001 m2, micrometres for mm).
  static double Trans2OutInfo(int value) { return value / 1000.0; }
};
