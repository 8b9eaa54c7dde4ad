// Length and area of curve objects in hand (an outline just filled, a
// polyline not in any drawing). The forms that take an id are in
// QzFunEnt.h.
#pragma once
#include "platform/acad/db/curve.h"
#include "suite/qzarxcore/QzFunEnt.h"

namespace QzFun::geo {

// In drawing units: 1 when known.
int GetLenth(const AcDbCurve& curve, double& length);
int GetArea(const AcDbCurve& curve, double& area);

}  // namespace QzFun::geo
