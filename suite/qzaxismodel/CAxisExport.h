// The drawing's axis grid: the lines (AcDbLine) on the axis layer
// "QZ_轴网". Axis positions name the nearest vertical axis (numbered "1",
// "2" ... from the left) and the nearest horizontal one ("A", "B" ... from
// the bottom) to an entity's extents centre, as "2/B".
#pragma once
#include <vector>

#include "platform/acad/db/database.h"
#include "platform/collections/acarray.h"
#include "platform/text/cstring.h"

constexpr const wchar_t* kQzAxisLayer = L"QZ_轴网";

class CAxisExport {
 public:
  static void GetAllAxisLine(AcArray<AcDbObjectId>& ids);
};

class CAxisPosition {
 public:
  struct PosInfo {
    double a = -1, b = -1, c = -1, d = -1;
  };
  static CAxisPosition* Instance();
  static void Release();
  // Reads the axis lines of the database.
  void RegetAllAxis(AcDbDatabase* db);
  CString GetGJAxisPos(const AcDbObjectId& id, PosInfo& hint);
  CString GetObjAxisPos(const AcDbObjectId& id, PosInfo& hint);

 private:
  std::vector<double> xs_;  // vertical axes' x, ascending
  std::vector<double> ys_;  // horizontal axes' y, ascending
};
