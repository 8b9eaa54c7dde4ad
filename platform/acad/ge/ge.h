// The host's geometry library: points, vectors, matrices, tolerances.
#pragma once
#include "platform/acad/ge/ge_tol.h"
#include "platform/acad/ge/matrix3d.h"
#include "platform/acad/ge/point2d.h"
#include "platform/acad/ge/point3d.h"
#include "platform/acad/ge/scale3d.h"
#include "platform/acad/ge/vector3d.h"
#include "platform/collections/acarray.h"

using AcGePoint2dArray = AcArray<AcGePoint2d>;
using AcGePoint3dArray = AcArray<AcGePoint3d>;
using AcGeVector3dArray = AcArray<AcGeVector3d>;
using AcGeDoubleArray = AcArray<double>;
using AcGeIntArray = AcArray<int>;
