#include "suite/qzentities/CQzAcLiang.h"

ACRX_DEFINE_MEMBERS(CQzAcLiang, CQzAcTrimableEnt)
ACRX_DEFINE_MEMBERS(CQzAcLianLiang, CQzAcLiang)
ACRX_DEFINE_MEMBERS(CQzAcQuanLiang, CQzAcLiang)
ACRX_DEFINE_MEMBERS(CQzAcGuoLiang, CQzAcLiang)

Acad::ErrorStatus CQzAcLiang::SetRecognise(int recognise) {
  QZ_ASSERT_WRITE();
  recognise_ = recognise;
  return Acad::eOk;
}

Acad::ErrorStatus CQzAcLiang::dwgOutFields(AcDbDwgFiler* filer) const {
  if (CQzAcTrimableEnt::dwgOutFields(filer) != Acad::eOk) return filer->filerStatus();
  filer->writeInt32(kQzEntityVersion);
  filer->writeInt32(recognise_);
  return filer->filerStatus();
}

Acad::ErrorStatus CQzAcLiang::dwgInFields(AcDbDwgFiler* filer) {
  if (CQzAcTrimableEnt::dwgInFields(filer) != Acad::eOk || QzReadEntityVersion(filer) != Acad::eOk)
    return filer->filerStatus();
  filer->readInt32(&recognise_);
  return filer->filerStatus();
}
