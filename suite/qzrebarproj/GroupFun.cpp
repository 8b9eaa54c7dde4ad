#include "suite/qzrebarproj/GroupFun.h"

#include "platform/acad/db/group.h"
#include "suite/qzarxcore/CQzAcDbOpenAction.h"

namespace GroupFun {

int GetGroup(const AcDbObjectId& id, AcDbObjectId& group, AcArray<AcDbObjectId>& members) {
  AcDbObjectIdArray reactors;
  {
    CQzAcDbOpenAction open;
    if (open.OpenEntity(id) != Acad::eOk) return 0;
    reactors = open.GetEntity()->persistentReactorIds();
  }
  for (const AcDbObjectId& r : reactors) {
    if (!IsGroupId(r)) continue;
    group = r;
    members.setLogicalLength(0);
    GetObjsInGroup(r, members);
    return 1;
  }
  return 0;
}

bool IsGroupId(const AcDbObjectId& id) {
  TQzAcDbOpenAcTion<AcDbGroup> g(id);
  return static_cast<bool>(g);
}

int GetObjsInGroup(const AcDbObjectId& group, AcArray<AcDbObjectId>& ids) {
  TQzAcDbOpenAcTion<AcDbGroup> g(group);
  if (!g) return 0;
  AcDbObjectIdArray all;
  g->allEntityIds(all);
  ids.append(all);
  return 1;
}

int GetGroupName(const AcDbObjectId& group, CString& name) {
  TQzAcDbOpenAcTion<AcDbGroup> g(group);
  if (!g) return 0;
  name = g->name();
  return 1;
}

int SortObjects(const AcArray<AcDbObjectId>& ids, std::vector<AcArray<AcDbObjectId>>& sorted,
                AcArray<AcDbObjectId>& groups) {
  for (const AcDbObjectId& id : ids) {
    AcDbObjectId g;
    AcArray<AcDbObjectId> members;
    if (!GetGroup(id, g, members)) continue;
    bool known = false;
    for (const AcDbObjectId& k : groups) known = known || k == g;
    if (known) continue;
    groups.append(g);
    sorted.push_back(members);
  }
  return groups.length();
}

}  // namespace GroupFun
