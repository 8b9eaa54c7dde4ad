// The plan segments of a drawing entity: lines, arcs, circles, polylines
// (arc segments stay arcs), ellipses (as fitted arcs) and the outlines of
// component entities.
#pragma once
#include "platform/acad/db/entity.h"
#include "platform/collections/afxtempl.h"
#include "suite/qzcadcore/CGeBorder.h"

namespace QzFun {

// Circular arcs that one full ellipse becomes when measured as segments.
constexpr int kEllipseArcsPerTurn = 64;

// Appends the entity's segments in order and returns how many: 0 for an
// entity of another kind, a degenerate one, or an id that does not open
// (erased objects do not).
int GetBorderFrom(const AcDbEntity& entity, CArray<CGeBorder>& borders);
int GetBorderFrom(const AcDbObjectId& id, CArray<CGeBorder>& borders);

}  // namespace QzFun
