// The suite's drawing queries over component entities: by operator kind,
// class and type, component ids, extents and plan outlines, and the overlap
// queries, answered from the current (working) drawing's model space.
//
// Overlap (GetObjIn): two entities overlap in plan with tolerance t when
//   t > 0: their outlines lie within t of each other;
//   t = 0: their outlines meet (touching counts);
//   t < 0: their outlines, each shrunk by |t|/2, still meet (they overlap
//          by more than |t|; touching does not count).
// Outlines are the components' GetBound (arcs as chords of at most 2
// degrees), other entities' extents boxes. Candidates come from a grid of
// the second list's boxes (qzplan::PlanBoxIndex), so a query costs about
// n, not n squared. While a QzModelSnapshotScope lives, the queries by
// kind, class and type answer from its one walk of the drawing.
#pragma once
#include <map>
#include <memory>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "platform/acad/db/database.h"
#include "platform/acad/db/extents.h"
#include "platform/acad/db/polyline.h"
#include "platform/acad/ge/point3d.h"
#include "platform/collections/acarray.h"
#include "platform/text/cstring.h"
#include "suite/qzshared/collections/CMapA2BArray.h"

class CGjOp;
class CGeArea;

using IdArrayPtr = boost::shared_ptr<AcArray<AcDbObjectId>>;
using CIdMap = CMapA2BArray<AcDbObjectId, IdArrayPtr>;
using IndexArrayPtr = boost::shared_ptr<AcArray<int>>;
// Point index -> the indexes of the candidates found near that point.
using CPointHitMap = CMapA2BArray<int, IndexArrayPtr>;

class SLPubFun {
 public:
  // One finding of a suite check: the text and the entities concerned.
  struct ErrorInfo {
    CString ErrInfo;
    AcArray<AcDbObjectId> ObjIds;
  };
  static void AppendErrorInfo(std::vector<ErrorInfo>& dst, const std::vector<ErrorInfo>& src);

  // Every component entity of the drawing (null: the working one), in
  // drawing order.
  static void GetAllCustomEnt(AcDbDatabase* db, AcArray<AcDbObjectId>& ids);
  // The entities of one operator kind (several kinds: in drawing order).
  static void GetObjsOfKey(int kind, AcArray<AcDbObjectId>& ids);
  // The same, with each entity's own component type (GetComTypeFromObjId).
  static void GetObjsOfKey(int kind, AcArray<AcDbObjectId>& ids, std::vector<int>& comTypes);
  static void GetObjsOfKey(AcDbDatabase* db, const std::vector<int>& kinds, AcArray<AcDbObjectId>& ids);
  // Appends the live entities that are a kind of cls; the number appended.
  static int GetObjsOfKey(AcDbDatabase* db, const AcRxClass* cls, AcArray<AcDbObjectId>& ids);
  // The component entities whose type is listed.
  static void GetObjsOfComtype(AcDbDatabase* db, const std::vector<int>& types, AcArray<AcDbObjectId>& ids);
  static void GetObjsOfComtype(AcDbDatabase* db, int type, AcArray<AcDbObjectId>& ids);
  // The ids of the list that open as a kind of cls (derived classes
  // included), in the list's order.
  static void GetObjsOfClass(const AcArray<AcDbObjectId>& ids, const AcRxClass* cls, AcArray<AcDbObjectId>& result);
  // The entities whose class has the registered name (CQzAcLiangZZ::LIANGZZ_NAME ...).
  static void GetCurDWGEntsBy(const wchar_t* className, AcArray<AcDbObjectId>& ids);

  // 1 and the component id (type) of a component entity that has one.
  static int GetComIdFromObjId(const AcDbObjectId& id, int& comId);
  static int GetComTypeFromObjId(const AcDbObjectId& id, int& comType);
  // The component type of a component entity: the project's for its
  // component id, or the entity's own when the project does not know it;
  // 0 for an id that is no component entity.
  static int GetComTypeOfObj(const AcDbObjectId& id);
  // The operator that takes the entity, or nullptr.
  static CGjOp* GetGJOpSuitable(const AcDbObjectId& id);
  // 1 and the entity's extents.
  static int GetExtent(const AcDbObjectId& id, AcDbExtents& extents);
  // 1 and a component's closed plan outline.
  static int GetBound(const AcDbObjectId& id, AcDbPolyline& outline);
  // The outline as a region: 1 when the component has one.
  static int GetBound(const AcDbObjectId& id, CGeArea& region);
  // The storey level of a component entity (0 for other ids).
  static int GetLevel(const AcDbObjectId& id);

  // For every id of a, in a's order, the ids of b (in b's order) that
  // overlap it: every id of a is a key, with an empty list when nothing
  // overlaps it; an entity is never its own partner.
  static int GetObjIn(const AcArray<AcDbObjectId>& a, const AcArray<AcDbObjectId>& b, CIdMap& map, double tolerance);
  // The one-list form: each entity's partners among the others.
  static int GetObjIn(const AcArray<AcDbObjectId>& ids, CIdMap& map, double tolerance);
  // The one-entity form: the ids of the list (in order) that overlap id.
  static int GetObjIn(const AcDbObjectId& id, const AcArray<AcDbObjectId>& ids, AcArray<AcDbObjectId>& result,
                      double tolerance = 0.0);
  // Locked components (CQzAcEntity::IsGjLocked): true for a locked one.
  static bool IsGJLocked(const AcDbObjectId& id);
  // Locks (1) or unlocks (0) the component entities; the number changed.
  static int SetGJLocked(const AcArray<AcDbObjectId>& ids, int locked);
  // The ids grouped by the first of ops that takes each (an id no operator
  // takes is left out): one key per operator with ids, in the order the
  // operators first take one, each group in ids' order. initialSize is a
  // hint for the map.
  static int SortByGjOp(const std::vector<CGjOp*>& ops, const AcArray<AcDbObjectId>& ids,
                        CMapA2BArray<CGjOp*, IdArrayPtr>& map, int initialSize);

  // The candidates whose outline lies within tolerance of the point.
  static int GetObjInByPoint(const AcGePoint3d& point, double tolerance, const AcArray<AcDbObjectId>& candidates,
                             AcArray<AcDbObjectId>& found);
  // The many-point form: for every point index, in order, the indexes into
  // candidates (ascending) of those whose outline lies within radius +
  // tolerance of that point (tolerance: the rounding allowance). Every
  // index is a key, with an empty list when nothing is near. Candidates
  // come from an R-tree over their boxes; a point or outline whose
  // coordinates are not finite meets nothing.
  static int GetObjInByPoint(const std::vector<AcGePoint3d>& points, double radius,
                             const AcArray<AcDbObjectId>& candidates, CPointHitMap& map, double tolerance);

  // Model check (SLPubFun_ModelCheck.cpp).
  // Appends the component id of every live component entity of db's model
  // space that carries one, in drawing order; an id drawn twice is appended
  // twice. The number appended.
  static int GetComIdOnDb(AcDbDatabase* db, AcArray<int>& ids);
  // The component name of an entity: the project's name of its component,
  // else the entity's own label. 1 when the entity is a component entity.
  static int GetComName(const AcDbObjectId& id, CString& name);

  // ---- component tools
  // The picked ids and the decoration entities attached to them (entities
  // whose host is a picked one), each once, the picked ones first.
  static void GetGJWithAttachZS(const AcArray<AcDbObjectId>& ids, AcArray<AcDbObjectId>& all);
  // Keeps the ids of component entities on the level, in order.
  static void RemoveEntNotOnSameLevel(int level, AcArray<AcDbObjectId>& ids);
  // comId -> its model-space entities in drawing order, for every listed
  // component that has some.
  static void GetObjsOfComId(AcDbDatabase* db, const std::vector<int>& comIds,
                             std::map<int, AcArray<AcDbObjectId>>& entities);
  // Writes the component id into the entity: 1, or 0 when it is no
  // component entity, does not open for write, or its class cannot draw the
  // component's type (the factory's class for it, a base or a derived one).
  static int SetComIdToObjId(const AcDbObjectId& id, int comId);
  // Refreshes the listed entities of the type from their project rows; the
  // number refreshed.
  static int UpDateByComtype(int comType, const AcArray<AcDbObjectId>& ids, int flag);
};

// Removes from a beam list the entities that are parts of another entity
// (members of an entity's own sub-structure). The drawing model keeps no
// such parts, so only ids that no longer open are removed.
namespace KckjPubFun {
void RemoveKcSubEnt(AcArray<AcDbObjectId>& ids);
}
