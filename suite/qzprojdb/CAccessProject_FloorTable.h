// The project's floors (fields: CProject_FloorTable::CFieldInfo).
#pragma once
#include "platform/collections/afxtempl.h"
#include "suite/qzprojdata/CProject_FloorTable.h"
#include "suite/qzprojdb/CAccessProject_TableBase.h"

class CAccessProject_FloorTable : public CAccessProject_TableBase {
 public:
  CAccessProject_FloorTable();

  // The floors by show id ascending (then id); owned by the caller.
  std::unique_ptr<CSQLDataSet> GetSortDataSet();

  // Show id of a floor; 0 when the floor is unknown.
  int GetFloorShowID(int floorId);
  BOOL GetFloorShowID(int floorId, int& showId);
  // The floor's drawing file name "floor_<id>.dwg" (set whenever the floor
  // exists); TRUE when that drawing is in the project folder.
  BOOL GetFloorDwgName(int floorId, CString& name);
  // Every floor id, by show id ascending.
  BOOL GetFloorIdAry(CUIntArray& ids);
  // Floor ids and names in table (id) order.
  BOOL GetFloorInfo_FloorID_LCMC(CUIntArray& ids, CStringArray& names);
  // TRUE for floors below the ground-floor level: show id 0 (foundation) or negative.
  BOOL IsUnderBaseFloor(int floorId);

  // One field of a floor as text; FALSE when the floor or the field is unknown.
  BOOL GetFloorText(int floorId, const wchar_t* field, CString& text);
  BOOL SetFloorText(int floorId, const wchar_t* field, const CString& text);
};
