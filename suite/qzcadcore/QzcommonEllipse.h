// Ellipses as circular arcs: the geometric part of qzcommon that turns an
// elliptical curve into segments the outline types can hold.
#pragma once
#include "platform/acad/ge/point3d.h"
#include "platform/collections/afxtempl.h"
#include "suite/qzcadcore/CGeBorder.h"

namespace qzcommon {

// Appends `pieces` plan arcs that follow P(t) = centre + major cos t +
// minor sin t for t from t0 to t1, in equal steps of t. Each arc joins the
// ends of its step and encloses with its chord the same area as the
// ellipse does, so that a whole ellipse's pieces bound exactly its area.
// Returns the number appended: 0 for fewer than one piece, an empty sweep,
// or an ellipse of no area in plan.
int FitEllipseArcs(const AcGePoint3d& centre, const AcGeVector3d& major, const AcGeVector3d& minor, double t0,
                   double t1, int pieces, CArray<CGeBorder>& arcs);

}  // namespace qzcommon
