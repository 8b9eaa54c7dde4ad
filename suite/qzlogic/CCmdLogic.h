// The logic kernel's command helpers that work on groups of component
// entities: the related objects of a selection, cloning within a drawing
// and the relations of clones.
#pragma once
#include "platform/acad/db/database.h"
#include "platform/acad/db/object_id.h"
#include "platform/acad/db/polyline.h"

class CCmdLogic {
 public:
  static CCmdLogic* Instance();

  // The objects that belong with the entities: the host each one sits on
  // (an opening's wall) and the entities hosted by them, of the same
  // drawing; none of ids, each once. 1.
  int GetObjsRelative(const AcDbObjectIdArray& ids, AcDbObjectIdArray& related);
  // Copies of the entities in the same model space, in the order of ids
  // (flag is kept for the callers): 1 when every entity was copied.
  int DeepCloneObject(const AcDbObjectIdArray& ids, AcDbObjectIdArray& clones, int flag);
  // After a clone: every component entity refreshes from its project row
  // (flag 1) or keeps its data (0); a host outside the clones is kept. The
  // number of entities seen.
  int UpdateAfterClone(const AcDbObjectIdArray& ids, int flag);
  // Re-derives area components after their ids changed: 1 when every id is
  // a live object.
  int RectifyArea(const AcDbObjectIdArray& ids);
  // A wall (or strip) takes the centre line of an outline piece: 1 when done.
  int SetWallOrTj(const AcDbObjectId& wall, const AcDbPolyline& piece);
  // A new wall like the given one with the centre line of the piece: 1 and its id.
  int CloneWallOrTj(const AcDbObjectId& wall, const AcDbPolyline& piece, AcDbObjectId& newId);

  // Refreshes the relations between the components of a drawing
  // (CCmdLogic_Relations.cpp): an entity whose host no longer exists in the
  // drawing loses it, and an opening without a host takes the wall whose
  // plan outline holds the middle of its centre line (within 1 mm). The
  // number of entities changed; 0 also for a null database.
  int UpdateRelationAll(AcDbDatabase* db);

 private:
  CCmdLogic() = default;
};
