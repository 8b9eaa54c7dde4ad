// Opening drawing objects by id. An erased object opens only when openErased
// is true; a typed open refuses an object of another class with
// eNotThatKindOfClass. On any failure the pointer is set to nullptr.
#pragma once
#include "platform/acad/db/db_object.h"

class AcDbEntity;

Acad::ErrorStatus acdbOpenAcDbObject(AcDbObject*& object, const AcDbObjectId& id, AcDb::OpenMode mode,
                                     bool openErased = false);
Acad::ErrorStatus acdbOpenAcDbEntity(AcDbEntity*& entity, const AcDbObjectId& id, AcDb::OpenMode mode,
                                     bool openErased = false);
// Opens id when its object is a kind of cls.
Acad::ErrorStatus qzOpenObjectOfClass(AcDbObject*& object, const AcDbObjectId& id, const AcRxClass* cls,
                                      AcDb::OpenMode mode, bool openErased);

template <class T>
Acad::ErrorStatus acdbOpenObject(T*& object, const AcDbObjectId& id, AcDb::OpenMode mode, bool openErased = false) {
  AcDbObject* obj = nullptr;
  const Acad::ErrorStatus es = qzOpenObjectOfClass(obj, id, T::desc(), mode, openErased);
  object = es == Acad::eOk ? static_cast<T*>(obj) : nullptr;
  return es;
}
