/*
 * Owns a list of component copies and acts on them as one entity: box, transform and filing all
 * run through the list. Copies enter through Append or by reading a drawing, and are destroyed by
 * RemoveAll, by a successful read that replaces them, or with the container.
 */
#include "suite/qzentities/CQzAcGjczEntContainer.h"

ACRX_DEFINE_MEMBERS(CQzAcGjczEntContainer, AcDbEntity)

CQzAcGjczEntContainer::~CQzAcGjczEntContainer() = default;

int CQzAcGjczEntContainer::Append(CQzAcEntity* copy) {
  // On 0 the caller still owns the copy and must delete it; a database-resident entity is refused
  // because its database owns it, and the container would delete it a second time.
  if (copy == nullptr || copy->isDatabaseResident() || !writable()) return 0;
  items_.emplace_back(copy);
  return 1;
}

Acad::ErrorStatus CQzAcGjczEntContainer::RemoveAll() {
  QZ_ASSERT_WRITE();
  items_.clear();
  return Acad::eOk;
}

const CQzAcEntity* CQzAcGjczEntContainer::GetAt(int index) const {
  // The pointer stays owned by the container and dangles once the list is cleared or replaced.
  if (index < 0 || index >= GetCount()) return nullptr;
  return items_[static_cast<std::size_t>(index)].get();
}

Acad::ErrorStatus CQzAcGjczEntContainer::getGeomExtents(AcDbExtents& extents) const {
  extents = AcDbExtents();
  for (const auto& item : items_) {
    AcDbExtents e;
    // Copies without a box are skipped, so one lacking an outline does not hide the rest; if none
    // has a box the result is eInvalidExtents.
    if (item->getGeomExtents(e) == Acad::eOk) extents.addExt(e);
  }
  return extents.isValid() ? Acad::eOk : Acad::eInvalidExtents;
}

Acad::ErrorStatus CQzAcGjczEntContainer::transformBy(const AcGeMatrix3d& m) {
  QZ_ASSERT_WRITE();
  for (const auto& item : items_) {
    const Acad::ErrorStatus es = item->transformBy(m);
    if (es != Acad::eOk) return es;
  }
  return Acad::eOk;
}

Acad::ErrorStatus CQzAcGjczEntContainer::dwgOutFields(AcDbDwgFiler* filer) const {
  if (AcDbEntity::dwgOutFields(filer) != Acad::eOk) return filer->filerStatus();
  filer->writeInt32(kQzEntityVersion);
  filer->writeInt32(GetCount());
  for (const auto& item : items_) filer->writeEmbeddedObject(item.get());
  return filer->filerStatus();
}

Acad::ErrorStatus CQzAcGjczEntContainer::dwgInFields(AcDbDwgFiler* filer) {
  if (AcDbEntity::dwgInFields(filer) != Acad::eOk || QzReadEntityVersion(filer) != Acad::eOk)
    return filer->filerStatus();
  Adesk::Int32 n = 0;
  if (filer->readCount(&n, 2) != Acad::eOk) return filer->filerStatus();
  // Collected in a local list: an early return frees what was read so far and leaves items_ as it
  // was.
  std::vector<std::unique_ptr<CQzAcEntity>> items;
  for (Adesk::Int32 i = 0; i < n; ++i) {
    AcDbObject* obj = nullptr;
    if (filer->readEmbeddedObject(obj) != Acad::eOk) return filer->filerStatus();
    CQzAcEntity* ent = CQzAcEntity::cast(obj);
    if (ent == nullptr) {
      // The object read is not a component, so no list owns it yet and it must be deleted here.
      delete obj;
      filer->setFilerStatus(Acad::eFilerError);
      return Acad::eFilerError;
    }
    items.emplace_back(ent);
  }
  items_ = std::move(items);
  return Acad::eOk;
}
