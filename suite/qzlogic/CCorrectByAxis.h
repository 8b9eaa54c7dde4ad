// Alignment of components to the axis grid (the AcDbLines on layer
// "QZ_轴网" of the same drawing): a point component whose insertion point
// lies off an axis line by more than 0.001 and at most kSnap mm is moved
// onto it, across the line; near a vertical and a horizontal axis it lands
// on their crossing. Components off every axis by more than kSnap, and all
// other entities, stay where they are.
#pragma once
#include "platform/acad/db/database.h"

class CCorrectByAxis {
 public:
  static constexpr double kSnap = 5.0;
  // The number of components moved; 0 without axis lines.
  static int AlignByAxis(AcDbDatabase* db, const AcDbObjectIdArray& ids);
};
