// The logic kernel's public helpers that the component tools call: the
// component of an entity, the entities of components and of types, levels,
// attached entities and the plan test between outlines.
#pragma once
#include <map>
#include <memory>
#include <vector>

#include "platform/acad/db/database.h"
#include "platform/acad/db/object_id.h"

namespace SLPubFun {

// True and the entity's component id (CQzAcEntity with an id >= 0).
bool GetComIdFromObjId(const AcDbObjectId& id, int& comId);
// True and the entity's type; type stays as given when the entity is none.
bool GetComTypeFromObjId(const AcDbObjectId& id, int& type);
// The picked ids and the decoration entities attached to them (entities
// whose host is a picked one), each once, picked ones first.
void GetGJWithAttachZS(const AcDbObjectIdArray& ids, AcDbObjectIdArray& all);
// Model-space component entities of db whose type is one of types, in model-space order.
void GetObjsOfComtype(AcDbDatabase* db, const std::vector<int>& types, AcDbObjectIdArray& ids);
// Keeps the ids of entities on the level.
void RemoveEntNotOnSameLevel(int level, AcDbObjectIdArray& ids);
// comId -> its model-space entities, for every listed component that has some.
void GetObjsOfComId(AcDbDatabase* db, const std::vector<int>& comIds,
                    std::map<int, AcDbObjectIdArray>& entities);
// The ids of others whose plan outline meets the outline of id.
void GetObjIn(const AcDbObjectId& id, const AcDbObjectIdArray& others, AcDbObjectIdArray& found);
// Writes the component id into the entity; false when it is no component
// entity or does not open for write.
bool SetComIdToObjId(const AcDbObjectId& id, int comId);
// Refreshes the entities of one type from their project rows; the count refreshed.
int UpDateByComtype(int comType, const AcDbObjectIdArray& ids, int flag);

}  // namespace SLPubFun
