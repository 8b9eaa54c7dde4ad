// Plan vertices with bulges, as area and multi-line components keep them:
// moved by a plan transform, and filed as a count followed by point and
// bulge per vertex.
#pragma once
#include <vector>

#include "platform/acad/db/acdb.h"

// Transforms the points; a mirroring transform turns every arc the other way.
void QzTransformBulgeVertices(std::vector<AcGePoint2d>& points, std::vector<double>& bulges, const AcGeMatrix3d& m);
void QzWriteBulgeVertices(AcDbDwgFiler* filer, const std::vector<AcGePoint2d>& points, const std::vector<double>& bulges);
// Reads into the vectors only when the whole list was read; false otherwise.
bool QzReadBulgeVertices(AcDbDwgFiler* filer, std::vector<AcGePoint2d>& points, std::vector<double>& bulges);
