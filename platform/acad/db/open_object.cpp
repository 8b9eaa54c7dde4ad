#include "platform/acad/db/open_object.h"

#include "platform/acad/db/entity.h"

Acad::ErrorStatus qzOpenObjectOfClass(AcDbObject*& object, const AcDbObjectId& id, const AcRxClass* cls,
                                      AcDb::OpenMode mode, bool openErased) {
  object = nullptr;
  AcDbStub* stub = id.stub();
  if (stub == nullptr) return Acad::eNullObjectId;
  AcDbObject* obj = stub->object;
  if (obj == nullptr) return openErased ? Acad::ePermanentlyErased : Acad::eWasErased;
  if (obj->isErased() && !openErased) return Acad::eWasErased;
  if (cls != nullptr && !obj->isKindOf(cls)) return Acad::eNotThatKindOfClass;
  const Acad::ErrorStatus es = obj->qzOpen(mode);
  if (es == Acad::eOk) object = obj;
  return es;
}

Acad::ErrorStatus acdbOpenAcDbObject(AcDbObject*& object, const AcDbObjectId& id, AcDb::OpenMode mode,
                                     bool openErased) {
  return qzOpenObjectOfClass(object, id, nullptr, mode, openErased);
}

Acad::ErrorStatus acdbOpenAcDbEntity(AcDbEntity*& entity, const AcDbObjectId& id, AcDb::OpenMode mode,
                                     bool openErased) {
  return acdbOpenObject(entity, id, mode, openErased);
}
