/*
 * Adds to the one-line entity a start offset along the host wall, and files it after the base
 * fields.
 */
#include "suite/qzentities/CQzAcDwhEnt.h"

ACRX_DEFINE_MEMBERS(CQzAcDwhEnt, CQzAcOneLineEnt)
ACRX_DEFINE_MEMBERS(CQzAcPc_Diff, CQzAcOneLineEnt)
ACRX_DEFINE_MEMBERS(CQzAcWallDerocate, CQzAcOneLineEnt)
ACRX_DEFINE_MEMBERS(CQzAcBwc, CQzAcOneLineEnt)

Acad::ErrorStatus CQzAcDwhEnt::SetOffset(double offset) {
  QZ_ASSERT_WRITE();
  // Zero is accepted: the opening then starts where the wall does. A negative offset leaves the
  // old one in place.
  if (offset < 0.0) return Acad::eInvalidInput;
  offset_ = offset;
  return Acad::eOk;
}

double CQzAcDwhEnt::GetOpeningWidth() const {
  AcDbPolyline centre;
  double len = 0.0;
  // Without a centre line len stays 0; on an arc this is the arc length, not the chord.
  if (GetCentPoly(centre)) centre.getLength(len);
  return len;
}

Acad::ErrorStatus CQzAcDwhEnt::dwgOutFields(AcDbDwgFiler* filer) const {
  if (CQzAcOneLineEnt::dwgOutFields(filer) != Acad::eOk) return filer->filerStatus();
  filer->writeInt32(kQzEntityVersion);
  filer->writeDouble(offset_);
  return filer->filerStatus();
}

Acad::ErrorStatus CQzAcDwhEnt::dwgInFields(AcDbDwgFiler* filer) {
  if (CQzAcOneLineEnt::dwgInFields(filer) != Acad::eOk || QzReadEntityVersion(filer) != Acad::eOk)
    return filer->filerStatus();
  filer->readDouble(&offset_);
  return filer->filerStatus();
}
