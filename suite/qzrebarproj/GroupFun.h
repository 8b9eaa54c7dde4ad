// Groups of component entities (a beam's group "GJSL_LIANG_<comid>" ties
// the whole beam to its drawn pieces). An entity leads to its groups
// through its persistent reactors.
#pragma once
#include <vector>

#include "platform/acad/db/object_id.h"
#include "platform/collections/acarray.h"
#include "platform/text/cstring.h"

namespace GroupFun {

// 1, the first group among the entity's reactors and its live members.
int GetGroup(const AcDbObjectId& id, AcDbObjectId& group, AcArray<AcDbObjectId>& members);
bool IsGroupId(const AcDbObjectId& id);
int GetObjsInGroup(const AcDbObjectId& group, AcArray<AcDbObjectId>& ids);
int GetGroupName(const AcDbObjectId& group, CString& name);
// The groups of the ids, in the order first met, with each group's members
// (all of them, not only those listed); ids in no group are left out.
int SortObjects(const AcArray<AcDbObjectId>& ids, std::vector<AcArray<AcDbObjectId>>& sorted,
                AcArray<AcDbObjectId>& groups);

}  // namespace GroupFun
