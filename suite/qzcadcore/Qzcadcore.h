// The suite's geometry value types in one include.
#pragma once
#include "suite/qzcadcore/CGeArea.h"
#include "suite/qzcadcore/CGeBorder.h"
#include "suite/qzcadcore/QzPoly.h"
#include "suite/qzcadcore/QzcommonEllipse.h"
