// The rebar graphics' results: one row per bar of a component
// (fields: CProject_GraphicsResultV2Table::CFieldInfo).
#pragma once
#include "suite/qzprojdb/CAccessProject_TableBase.h"
#include "suite/qzprojdb/CProject_ModelCheckTables.h"

class CAccessProject_GraphicsResultV2Table : public CAccessProject_TableBase {
 public:
  CAccessProject_GraphicsResultV2Table();
};
