// Small drawing helpers of the unit tests' fixtures. Header-only, since
// every folder of tests/unit is a program of its own.
#pragma once
#include <vector>

#include "platform/acad/db/acdb.h"
#include "suite/qzarxcore/CGUtilDb.h"

namespace qztest::support {

// The corners of an axis-aligned rectangle, from (x0, y0) through (x1, y0).
inline std::vector<AcGePoint2d> RectangleCorners(double x0, double y0, double x1, double y1) {
  return {AcGePoint2d(x0, y0), AcGePoint2d(x1, y0), AcGePoint2d(x1, y1), AcGePoint2d(x0, y1)};
}

// Gives pl the points as vertices (with the bulges given, 0 for the rest)
// and closes it.
inline void ClosePolylineThrough(AcDbPolyline& pl, const std::vector<AcGePoint2d>& points,
                                 const std::vector<double>& bulges = {}) {
  for (unsigned int i = 0; i < points.size(); ++i) pl.addVertexAt(i, points[i], i < bulges.size() ? bulges[i] : 0.0);
  pl.setClosed(true);
}

// The entities of the drawing's model space that are not erased.
inline int LiveEntities(AcDbDatabase* db) {
  int n = 0;
  AcDbBlockTableRecordIterator* it = CGUtilDb::GetModelSpaceRecordIterator(db);
  for (; it && !it->done(); it->step()) {
    AcDbObjectId id;
    if (it->getEntityId(id) == Acad::eOk && !id.isErased()) ++n;
  }
  delete it;
  return n;
}

}  // namespace qztest::support
