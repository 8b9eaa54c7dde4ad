#include "platform/acad/db/entity.h"

#include "platform/acad/db/database.h"
#include "platform/acad/db/highlight_observer.h"
#include "platform/acad/db/host_services.h"
#include "platform/acad/db/layer_table.h"

ACRX_NO_CONS_DEFINE_MEMBERS(AcDbEntity, AcDbObject)

Acad::ErrorStatus AcCmColor::setColorIndex(Adesk::UInt16 index) {
  if (index > kByLayer) return Acad::eInvalidInput;
  index_ = index;
  return Acad::eOk;
}

AcDbObjectId AcDbEntity::layerId() const {
  const AcDbDatabase* db = database();
  return db ? db->qzLayerId(layer()) : AcDbObjectId::kNull;
}

Acad::ErrorStatus AcDbEntity::setLayer(const ACHAR* name, bool) {
  QZ_ASSERT_WRITE();
  const std::wstring n = name ? name : L"";
  if (n.empty()) return Acad::eInvalidInput;
  if (const AcDbDatabase* db = database()) {
    const AcDbObjectId id = db->qzLayerId(n);
    if (id.isNull()) return Acad::eKeyNotFound;
    // Keep the record's own spelling.
    layer_ = AcDbLayerTableRecord::cast(id.stub()->object)->name();
    return Acad::eOk;
  }
  layer_ = n;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbEntity::setLayer(const AcDbObjectId& layerId, bool doSubents) {
  QZ_ASSERT_WRITE();
  if (layerId.isNull()) return Acad::eNullObjectId;
  const AcDbLayerTableRecord* rec =
      layerId.stub()->object ? AcDbLayerTableRecord::cast(layerId.stub()->object) : nullptr;
  if (rec == nullptr) return Acad::eWrongObjectType;
  if (rec->isErased()) return Acad::eWasErased;
  if (database() && layerId.database() != database()) return Acad::eWrongDatabase;
  layer_ = rec->name();
  return Acad::eOk;
}

Acad::ErrorStatus AcDbEntity::setColorIndex(Adesk::UInt16 index, bool) {
  QZ_ASSERT_WRITE();
  return color_.setColorIndex(index);
}

Acad::ErrorStatus AcDbEntity::setColor(const AcCmColor& color, bool) {
  QZ_ASSERT_WRITE();
  color_ = color;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbEntity::setDatabaseDefaults(AcDbDatabase* db) {
  QZ_ASSERT_WRITE();
  if (db == nullptr) db = database();
  if (db == nullptr) db = acdbHostApplicationServices()->workingDatabase();
  if (db == nullptr) return Acad::eNoDatabase;
  layer_ = db->qzClayerName();
  color_ = AcCmColor();
  return Acad::eOk;
}

bool AcDbEntity::qzIsOnLockedLayer() const {
  const AcDbObjectId id = layerId();
  const AcDbObject* obj = id.stub() ? id.stub()->object : nullptr;
  const AcDbLayerTableRecord* rec = AcDbLayerTableRecord::cast(obj);
  return rec != nullptr && rec->isLocked();
}

Acad::ErrorStatus AcDbEntity::getGeomExtents(AcDbExtents& extents) const { return Acad::eInvalidExtents; }

Acad::ErrorStatus AcDbEntity::transformBy(const AcGeMatrix3d&) { return Acad::eNotApplicable; }

Acad::ErrorStatus AcDbEntity::getTransformedCopy(const AcGeMatrix3d& m, AcDbEntity*& copy) const {
  copy = nullptr;
  AcRxObject* made = clone();
  AcDbEntity* ent = AcDbEntity::cast(made);
  if (ent == nullptr) {
    delete made;
    return Acad::eNotApplicable;
  }
  const Acad::ErrorStatus es = ent->transformBy(m);
  if (es != Acad::eOk) {
    delete ent;
    return es;
  }
  copy = ent;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbEntity::highlight() {
  highlighted_ = true;
  qzplat::NotifyHighlight(*this, true);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbEntity::unhighlight() {
  highlighted_ = false;
  qzplat::NotifyHighlight(*this, false);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbEntity::dwgOutFields(AcDbDwgFiler* filer) const {
  if (AcDbObject::dwgOutFields(filer) != Acad::eOk) return filer->filerStatus();
  filer->writeString(layer());
  filer->writeInt32(color_.colorIndex());
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbEntity::dwgInFields(AcDbDwgFiler* filer) {
  if (AcDbObject::dwgInFields(filer) != Acad::eOk) return filer->filerStatus();
  std::wstring layer;
  Adesk::Int32 color = 0;
  if (filer->readString(&layer) != Acad::eOk || filer->readInt32(&color) != Acad::eOk) return filer->filerStatus();
  if (layer.empty() || color < 0 || color > AcCmColor::kByLayer) return Acad::eFilerError;
  layer_ = std::move(layer);
  color_ = AcCmColor(static_cast<Adesk::UInt16>(color));
  return Acad::eOk;
}
