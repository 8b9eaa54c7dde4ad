// The floors' rebar defaults: per floor and component kind the default
// concrete grade and cover (fields: CProject_FloorGJXXInfoTable::CFieldInfo).
#pragma once
#include "platform/text/cstring.h"
#include "platform/win/windef.h"
#include "suite/qzprojdb/CAccessProject_TableBase.h"
#include "suite/qzprojdb/CProject_ModelCheckTables.h"

class CAccessProject_FloorGJXXInfoTable : public CAccessProject_TableBase {
 public:
  CAccessProject_FloorGJXXInfoTable();

  // The kind of the table that a component type belongs to: the foundation
  // beams (104, 107) their own kind 104, every other type its family's
  // heading (101 -> 100, 201 -> 200 ... 501 -> 500). A kind passes
  // unchanged, so converting twice gives the same kind.
  static int ConvertComType(int comType);

  // TRUE and the floor's default grade text for a kind (the converted type;
  // -1 the cushion). FALSE (text untouched) when the floor has no row of it.
  BOOL GetSpecifyTQD(int floorId, int kind, CString& text);
  // TRUE and the floor's default cover, mm, for a component type or kind
  // (converted here). FALSE (cover untouched) when the floor has no row of
  // the kind or the row sets no cover (empty or not above 0).
  BOOL GetSpecifyBHC(int floorId, int comType, int& cover);
};
