/*
 * Registers the wall and infill wall classes with the ObjectARX runtime.
 */
#include "suite/qzentities/CQzAcWall.h"

ACRX_DEFINE_MEMBERS(CQzAcWall, CQzAcTrimableEnt)
ACRX_DEFINE_MEMBERS(CQzAcTcq, CQzAcWall)
