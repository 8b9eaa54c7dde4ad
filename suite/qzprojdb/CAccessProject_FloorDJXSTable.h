// The floors' lap-splice settings (fields: CProject_FloorDJXSTable::CFieldInfo).
#pragma once
#include "suite/qzprojdb/CAccessProject_TableBase.h"
#include "suite/qzprojdb/CProject_ModelCheckTables.h"

class CAccessProject_FloorDJXSTable : public CAccessProject_TableBase {
 public:
  CAccessProject_FloorDJXSTable();

  // An empty lap-splice set with the three fields a component's lap-splice
  // attribute carries: "zjfw" (text), "spvalue" and "szvalue" (int).
  static std::unique_ptr<CSQLDataSet> GetMiniDataSet();
  // The rows of one floor, by id.
  std::unique_ptr<CSQLDataSet> GetFloorDataSet(int floorId);
};
