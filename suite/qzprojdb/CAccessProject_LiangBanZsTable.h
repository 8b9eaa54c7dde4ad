// The project's beam/slab conversion rows (fields: CProject_LiangBanZsTable::CFieldInfo).
#pragma once
#include "suite/qzprojdb/CAccessProject_TableBase.h"
#include "suite/qzprojdb/CProject_LiangBanZsTable.h"

class CAccessProject_LiangBanZsTable : public CAccessProject_TableBase {
 public:
  // Creates the table in the open project when it has none yet.
  CAccessProject_LiangBanZsTable();

  // A stored value in the unit shown. The table keeps its values in the
  // units shown (m3, m2, mm), so the conversion is the value itself; the
  // double form keeps the decimals the integer form cuts.
  static double Trans2OutInfo(int value) { return value; }
  static double Trans2OutInfo(double value) { return value; }
};
