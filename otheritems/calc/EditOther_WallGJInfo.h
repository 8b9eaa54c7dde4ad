// The geometry record of one wall: centre and side borders, thickness and
// component (with the component's type, looked up once).
#pragma once
#include "otheritems/calc/EditOther_LineGJInfo.h"

class CEditOther_WallGJInfo : public CEditOther_LineGJInfo {
 public:
  // Reads the wall (opened for read: measuring changes nothing). 0 for an
  // id that does not open or is no wall.
  int InitByObjId(AcDbObjectId id) override;

  double m_thickness = 0.0;  // mm
  int m_comId = -1;
  int m_comType = 0;  // of the component, from the project
};
