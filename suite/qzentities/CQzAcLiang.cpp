/*
 * Adds a recognition mark and optional end elevations to the trimable line entity. The sloped flag
 * decides whether the end elevations count: while it is off, the end getters fall back to the
 * start's values. Filing uses a version number of its own, so that older drawings without end
 * elevations still load.
 */
#include "suite/qzentities/CQzAcLiang.h"

#include <cmath>

ACRX_DEFINE_MEMBERS(CQzAcLiang, CQzAcTrimableEnt)
ACRX_DEFINE_MEMBERS(CQzAcLianLiang, CQzAcLiang)
ACRX_DEFINE_MEMBERS(CQzAcQuanLiang, CQzAcLiang)
ACRX_DEFINE_MEMBERS(CQzAcGuoLiang, CQzAcLiang)

Acad::ErrorStatus CQzAcLiang::SetRecognise(int recognise) {
  QZ_ASSERT_WRITE();
  recognise_ = recognise;
  return Acad::eOk;
}

Acad::ErrorStatus CQzAcLiang::SetEndBG(double bottom, double top) {
  QZ_ASSERT_WRITE();
  // Both values are checked before the flag is set, so a refused call leaves the piece level or
  // sloped as it was.
  if (!std::isfinite(bottom) || !std::isfinite(top)) return Acad::eInvalidInput;
  sloped_ = true;
  endBottom_ = bottom;
  endTop_ = top;
  return Acad::eOk;
}

Acad::ErrorStatus CQzAcLiang::ClearEndBG() {
  QZ_ASSERT_WRITE();
  sloped_ = false;
  endBottom_ = endTop_ = 0.0;
  return Acad::eOk;
}

namespace {
// Version 2 adds the end elevations of a sloped piece; version 1 pieces are level.
constexpr Adesk::Int32 kLiangVersion = 2;
}  // namespace

Acad::ErrorStatus CQzAcLiang::dwgOutFields(AcDbDwgFiler* filer) const {
  if (CQzAcTrimableEnt::dwgOutFields(filer) != Acad::eOk) return filer->filerStatus();
  filer->writeInt32(kLiangVersion);
  filer->writeInt32(recognise_);
  filer->writeBool(sloped_);
  filer->writeDouble(endBottom_);
  filer->writeDouble(endTop_);
  return filer->filerStatus();
}

Acad::ErrorStatus CQzAcLiang::dwgInFields(AcDbDwgFiler* filer) {
  if (CQzAcTrimableEnt::dwgInFields(filer) != Acad::eOk) return filer->filerStatus();
  // The version is checked here rather than by QzReadEntityVersion, whose limit is
  // kQzEntityVersion (1) and which would refuse version 2.
  Adesk::Int32 version = 0;
  if (filer->readInt32(&version) != Acad::eOk) return filer->filerStatus();
  if (version < 1 || version > kLiangVersion) {
    filer->setFilerStatus(Acad::eFilerError);
    return Acad::eFilerError;
  }
  filer->readInt32(&recognise_);
  // Reset first, since a version 1 record has no slope data and the object may hold some from
  // before.
  sloped_ = false;
  endBottom_ = endTop_ = 0.0;
  if (version >= 2) {
    bool sloped = false;
    filer->readBool(&sloped);
    filer->readDouble(&endBottom_);
    filer->readDouble(&endTop_);
    // A piece filed as sloped with a non-finite end elevation loads as level, keeping the rule
    // SetEndBG enforces.
    sloped_ = sloped && std::isfinite(endBottom_) && std::isfinite(endTop_);
  }
  return filer->filerStatus();
}
