// A balcony (阳台, type 901): an area component whose outline is the
// balcony's plan.
#pragma once
#include "suite/qzentities/CQzAcAreaEnt.h"

class CQzAcYangTai : public CQzAcAreaEnt {
  ACRX_DECLARE_MEMBERS(CQzAcYangTai);
};
