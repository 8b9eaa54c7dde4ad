// The suite's direction and range tests (qzcommon).
#pragma once
#include "platform/acad/ge/point3d.h"

namespace qzcommon {

// Two plan directions point the same way: the angle between them is at
// most tolerance (radians). False when either has no length.
bool IsSameDirc(const AcGeVector3d& a, const AcGeVector3d& b, double tolerance);
// Two plan directions cross at a right angle within tolerance (radians),
// whichever way either points. False when either has no length.
bool IsPerpendicular(const AcGeVector3d& a, const AcGeVector3d& b, double tolerance);
// The closed ranges [bottom1, top1] and [bottom2, top2] (either end first)
// meet: the gap between them is at most tolerance, so ranges that touch
// meet. mode 0, the only one, takes the ranges as given.
bool IsRangeInsect(double bottom1, double top1, double bottom2, double top2, int mode, double tolerance);

}  // namespace qzcommon
