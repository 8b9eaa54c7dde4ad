// Entity helpers: tests of an id's class, erase, move, highlight, and id
// list arithmetic.
#pragma once
#include "platform/acad/db/database.h"
#include "platform/acad/db/rx_class.h"
#include "platform/acad/ge/point3d.h"

namespace QzFun::ent {

// A non-null id of a live (not erased) object.
bool IsObjectValid(const AcDbObjectId& id);
bool IsKindOf(const AcDbObjectId& id, const AcRxClass* cls);
bool IsLine(const AcDbObjectId& id);
bool IsArc(const AcDbObjectId& id);
bool IsCircle(const AcDbObjectId& id);
bool IsPolyline(const AcDbObjectId& id);
// Erases (or, with erase false, restores) the object: true when done.
bool Erase(const AcDbObjectId& id, bool erase = true);
// The number of ids erased (or restored).
int Erase(const AcDbObjectIdArray& ids, bool erase = true);
// Moves the entities by to - from; the number moved.
int Move(const AcDbObjectIdArray& ids, const AcGePoint3d& from, const AcGePoint3d& to);
bool HighLight(const AcDbObjectId& id);
int HighLight(const AcDbObjectIdArray& ids);
bool UnHighLight(const AcDbObjectId& id);
int UnHighLight(const AcDbObjectIdArray& ids);
// Removes from a every id that b holds.
void RemoveObjIdArray(AcDbObjectIdArray& a, const AcDbObjectIdArray& b);
// The ids of a that b holds too, in a's order.
void GetObjIdSame(const AcDbObjectIdArray& a, const AcDbObjectIdArray& b, AcDbObjectIdArray& common);
// A base-point vertex in the model space of db (working when null): true
// and its id when made.
bool CreateQzDbVertex(const AcGePoint3d& point, AcDbObjectId& id, AcDbDatabase* db = nullptr);

}  // namespace QzFun::ent

namespace QzFun::geo {

// Length and enclosed area of a curve in drawing units: 1 when known.
int GetLenth(const AcDbObjectId& curve, double& length);
int GetArea(const AcDbObjectId& curve, double& area);

}  // namespace QzFun::geo
