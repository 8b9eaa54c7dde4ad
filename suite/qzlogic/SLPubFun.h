// Listing the drawing's entities of a class and reading their component ids.
#pragma once
#include "platform/acad/db/database.h"
#include "platform/acad/db/rx_class.h"

class SLPubFun {
 public:
  // Appends the ids of the live model-space entities of db (the working
  // database when null) that are a kind of cls, in model-space order; the
  // number appended.
  static int GetObjsOfKey(AcDbDatabase* db, const AcRxClass* cls, AcDbObjectIdArray& ids);
  // 1 and the component id of a component entity; 0 (comId untouched) for
  // any other id.
  static int GetComIdFromObjId(const AcDbObjectId& id, int& comId);
  // The component type of a component entity: the project's for its
  // component id, or the entity's own when the project does not know it;
  // 0 for an id that is no component entity.
  static int GetComTypeOfObj(const AcDbObjectId& id);
};
