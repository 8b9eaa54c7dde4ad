/*
 * Stores the rebar entities' fields in the drawing, the base class's part first. Each dwgOutFields
 * here lets its base write, then adds a version number and the class's own fields; the matching
 * dwgInFields reads in exactly that order, since the filer stream carries no field names. The
 * setters call QZ_ASSERT_WRITE before they change a field. CQzAcChengJin and CQzAcChengJin_FB add
 * no fields, so they are stored as plain CQzAcSteelBarEnt data.
 */
#include "suite/qzentities/CQzAcSteelBarEnt.h"

ACRX_DEFINE_MEMBERS(CQzAcSteelBarEnt, CQzAcAreaEnt)
ACRX_DEFINE_MEMBERS(CQzAcBanJin, CQzAcSteelBarEnt)
ACRX_DEFINE_MEMBERS(CQzAcChengJin, CQzAcSteelBarEnt)
ACRX_DEFINE_MEMBERS(CQzAcChengJin_FB, CQzAcSteelBarEnt)
ACRX_DEFINE_MEMBERS(CQzAcDiaoJin, CQzAcSteelBarEnt)

Acad::ErrorStatus CQzAcSteelBarEnt::SetBarText(const CString& text) {
  QZ_ASSERT_WRITE();
  barText_ = text;
  return Acad::eOk;
}

Acad::ErrorStatus CQzAcSteelBarEnt::dwgOutFields(AcDbDwgFiler* filer) const {
  if (CQzAcAreaEnt::dwgOutFields(filer) != Acad::eOk) return filer->filerStatus();
  // Each class level writes its own version, so a CQzAcBanJin record holds one here and another
  // before its layer.
  filer->writeInt32(kQzEntityVersion);
  filer->writeString(barText_.str());
  return filer->filerStatus();
}

Acad::ErrorStatus CQzAcSteelBarEnt::dwgInFields(AcDbDwgFiler* filer) {
  // The version must be consumed even though no field depends on it here; skipping it would shift
  // the reads that follow.
  if (CQzAcAreaEnt::dwgInFields(filer) != Acad::eOk || QzReadEntityVersion(filer) != Acad::eOk)
    return filer->filerStatus();
  filer->readString(&barText_);
  return filer->filerStatus();
}

Acad::ErrorStatus CQzAcBanJin::SetBarLayer(int layer) {
  QZ_ASSERT_WRITE();
  barLayer_ = layer;
  return Acad::eOk;
}

Acad::ErrorStatus CQzAcBanJin::dwgOutFields(AcDbDwgFiler* filer) const {
  if (CQzAcSteelBarEnt::dwgOutFields(filer) != Acad::eOk) return filer->filerStatus();
  filer->writeInt32(kQzEntityVersion);
  filer->writeInt32(barLayer_);
  return filer->filerStatus();
}

Acad::ErrorStatus CQzAcBanJin::dwgInFields(AcDbDwgFiler* filer) {
  if (CQzAcSteelBarEnt::dwgInFields(filer) != Acad::eOk || QzReadEntityVersion(filer) != Acad::eOk)
    return filer->filerStatus();
  filer->readInt32(&barLayer_);
  return filer->filerStatus();
}

int CQzAcDiaoJin::GetBeams(AcDbObjectId& mainBeam, AcDbObjectId& secondaryBeam) const {
  // One missing beam is enough to answer 0, and then both output arguments keep the caller's
  // values.
  if (main_.isNull() || secondary_.isNull()) return 0;
  mainBeam = main_;
  secondaryBeam = secondary_;
  return 1;
}

Acad::ErrorStatus CQzAcDiaoJin::SetBeams(const AcDbObjectId& mainBeam, const AcDbObjectId& secondaryBeam) {
  QZ_ASSERT_WRITE();
  main_ = mainBeam;
  secondary_ = secondaryBeam;
  return Acad::eOk;
}

Acad::ErrorStatus CQzAcDiaoJin::dwgOutFields(AcDbDwgFiler* filer) const {
  if (CQzAcSteelBarEnt::dwgOutFields(filer) != Acad::eOk) return filer->filerStatus();
  filer->writeInt32(kQzEntityVersion);
  // Soft pointers refer to the beams without owning them. The main beam comes first, and
  // dwgInFields relies on that order.
  filer->writeSoftPointerId(main_);
  filer->writeSoftPointerId(secondary_);
  return filer->filerStatus();
}

Acad::ErrorStatus CQzAcDiaoJin::dwgInFields(AcDbDwgFiler* filer) {
  if (CQzAcSteelBarEnt::dwgInFields(filer) != Acad::eOk || QzReadEntityVersion(filer) != Acad::eOk)
    return filer->filerStatus();
  filer->readSoftPointerId(&main_);
  filer->readSoftPointerId(&secondary_);
  return filer->filerStatus();
}
