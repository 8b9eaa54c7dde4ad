#include "suite/qzarxcore/geo/QzFunGeo.h"

namespace QzFun::geo {

int GetLenth(const AcDbCurve& curve, double& length) { return curve.getLength(length) == Acad::eOk ? 1 : 0; }

int GetArea(const AcDbCurve& curve, double& area) { return curve.getArea(area) == Acad::eOk ? 1 : 0; }

}  // namespace QzFun::geo
