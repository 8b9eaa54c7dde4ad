/*
 * Holds the fields common to the drawn components and files them ahead of what the derived kinds
 * add. Setters change one field or pair at a time, while the box combines the outline a kind
 * supplies through GetBound with the stored elevations. Refreshing from the project goes through
 * one process-wide updater, shared by all entities and guarded by a mutex.
 */
#include "suite/qzentities/CQzAcEntity.h"

#include <algorithm>
#include <cmath>
#include <mutex>

ACRX_NO_CONS_DEFINE_MEMBERS(CQzAcEntity, AcDbEntity)

namespace {
std::mutex g_updaterMutex;
CQzAcEntity::DbUpdater& Updater() {
  // Built on first use, so an updater can be installed during static initialisation. Call this
  // with g_updaterMutex held.
  static CQzAcEntity::DbUpdater updater;
  return updater;
}
}  // namespace

Acad::ErrorStatus QzReadEntityVersion(AcDbDwgFiler* filer) {
  Adesk::Int32 version = 0;
  if (filer->readInt32(&version) != Acad::eOk) return filer->filerStatus();
  if (version < 1 || version > kQzEntityVersion) {
    // The status is set on the filer as well, because callers return filer->filerStatus() after a
    // refusal and would otherwise report success.
    filer->setFilerStatus(Acad::eFilerError);
    return Acad::eFilerError;
  }
  return Acad::eOk;
}

Acad::ErrorStatus CQzAcEntity::SetComId(int comId) {
  QZ_ASSERT_WRITE();
  comId_ = comId;
  return Acad::eOk;
}

Acad::ErrorStatus CQzAcEntity::SetComType(int comType) {
  QZ_ASSERT_WRITE();
  comType_ = comType;
  return Acad::eOk;
}

Acad::ErrorStatus CQzAcEntity::SetFloorId(int floorId) {
  QZ_ASSERT_WRITE();
  floorId_ = floorId;
  return Acad::eOk;
}

Acad::ErrorStatus CQzAcEntity::SetName(const CString& name) {
  QZ_ASSERT_WRITE();
  name_ = name;
  return Acad::eOk;
}

Acad::ErrorStatus CQzAcEntity::SetBG(double bottom, double top) {
  QZ_ASSERT_WRITE();
  // NaN or infinity would spoil the box in getGeomExtents. The order of the two is not checked
  // here.
  if (!std::isfinite(bottom) || !std::isfinite(top)) return Acad::eInvalidInput;
  bottom_ = bottom;
  top_ = top;
  return Acad::eOk;
}

Acad::ErrorStatus CQzAcEntity::SetLevel(int level) {
  QZ_ASSERT_WRITE();
  level_ = level;
  return Acad::eOk;
}

Acad::ErrorStatus CQzAcEntity::SetGjLocked(bool locked) {
  QZ_ASSERT_WRITE();
  locked_ = locked;
  return Acad::eOk;
}

int CQzAcEntity::GetHostObjId(AcDbObjectId& host) const {
  // Without a host the caller's id is left untouched, so test the result before using it.
  if (host_.isNull()) return 0;
  host = host_;
  return 1;
}

Acad::ErrorStatus CQzAcEntity::SetHostObjId(const AcDbObjectId& host) {
  QZ_ASSERT_WRITE();
  host_ = host;
  return Acad::eOk;
}

void CQzAcEntity::SetDbUpdater(DbUpdater updater) {
  std::lock_guard<std::mutex> lock(g_updaterMutex);
  Updater() = std::move(updater);
}

int CQzAcEntity::UpdateFromDb(int flag) {
  if (!writable()) return 0;
  DbUpdater updater;
  {
    std::lock_guard<std::mutex> lock(g_updaterMutex);
    // Copied under the lock but called after it is released: an updater that itself calls
    // UpdateFromDb or SetDbUpdater would otherwise deadlock on this non-recursive mutex.
    updater = Updater();
  }
  return updater ? updater(*this, flag) : 0;
}

bool CQzAcEntity::IsPlanTransform(const AcGeMatrix3d& m) {
  if (!m.isUniScaledOrtho()) return false;
  AcGeVector3d z = AcGeVector3d::kZAxis;
  z.transformBy(m);
  // Z must still point up, at any scale: a half turn about X is refused, but a mirror within the
  // plan passes, so callers must turn the bulge signs themselves.
  return z.isCodirectionalTo(AcGeVector3d::kZAxis, AcGeTol(1e-10, 1e-9));
}

Acad::ErrorStatus CQzAcEntity::getGeomExtents(AcDbExtents& extents) const {
  extents = AcDbExtents();
  AcDbPolyline outline;
  if (!GetBound(outline)) return Acad::eInvalidExtents;
  AcDbExtents plan;
  if (outline.getGeomExtents(plan) != Acad::eOk) return Acad::eInvalidExtents;
  // Elevations may be stored in either order: bottom 3000 and top 2400 give a box from 2400 to
  // 3000.
  const double lo = std::min(bottom_, top_), hi = std::max(bottom_, top_);
  extents.addPoint(AcGePoint3d(plan.minPoint().x, plan.minPoint().y, lo));
  extents.addPoint(AcGePoint3d(plan.maxPoint().x, plan.maxPoint().y, hi));
  return Acad::eOk;
}

Acad::ErrorStatus CQzAcEntity::dwgOutFields(AcDbDwgFiler* filer) const {
  if (AcDbEntity::dwgOutFields(filer) != Acad::eOk) return filer->filerStatus();
  // The write order is the file format; dwgInFields must read the same fields in the same order.
  filer->writeInt32(kQzEntityVersion);
  filer->writeInt32(comId_);
  filer->writeInt32(comType_);
  filer->writeInt32(floorId_);
  filer->writeString(name_.str());
  filer->writeDouble(bottom_);
  filer->writeDouble(top_);
  filer->writeInt32(level_);
  filer->writeBool(locked_);
  filer->writeSoftPointerId(host_);
  return filer->filerStatus();
}

Acad::ErrorStatus CQzAcEntity::dwgInFields(AcDbDwgFiler* filer) {
  if (AcDbEntity::dwgInFields(filer) != Acad::eOk || QzReadEntityVersion(filer) != Acad::eOk)
    return filer->filerStatus();
  filer->readInt32(&comId_);
  filer->readInt32(&comType_);
  filer->readInt32(&floorId_);
  filer->readString(&name_);
  filer->readDouble(&bottom_);
  filer->readDouble(&top_);
  filer->readInt32(&level_);
  filer->readBool(&locked_);
  filer->readSoftPointerId(&host_);
  return filer->filerStatus();
}
