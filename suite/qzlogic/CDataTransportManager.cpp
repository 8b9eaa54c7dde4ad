/*
 * Lists the component entities of the working drawing as ids with matching property bags. Both
 * selections run through WorkingComponents, which copies what it needs and closes each entity, so
 * filtering and filling the bags touch no open object. No list is kept between calls, so each
 * selection reads the drawing again.
 */
#include "suite/qzlogic/CDataTransportManager.h"

#include <vector>

#include "platform/acad/db/host_services.h"
#include "platform/acad/db/open_object.h"
#include "suite/qzentities/CQzAcEntity.h"
#include "suite/qzlogic/SLPubFun.h"
#include "suite/qzprojdb/CSLComponentManager.h"

namespace {

struct ListedComponent {
  AcDbObjectId id;
  CString name;
  int comId;
  int comType;  // the project's type of the component id, else the entity's own
};

// The component entities of the working drawing, in model-space order.
std::vector<ListedComponent> WorkingComponents() {
  AcDbObjectIdArray all;
  SLPubFun::GetObjsOfKey(acdbHostApplicationServices()->workingDatabase(), CQzAcEntity::desc(), all);
  std::vector<ListedComponent> listed;
  for (const AcDbObjectId& id : all) {
    CQzAcEntity* ent = nullptr;
    if (acdbOpenObject(ent, id, AcDb::kForRead) != Acad::eOk) continue;
    // The values are copied out while the entity is open, as ent must not be used after close().
    const int comId = ent->GetComId();
    const int own = ent->GetComType();
    const CString name = ent->GetName();
    ent->close();
    // A negative component id is not looked up, and a project type of 0 counts as unknown. With
    // own type 3, a project type of 7 gives 7 and one of 0 gives 3.
    const int known = comId >= 0 ? CSLComponentManager::Instance()->GetComType(comId) : 0;
    listed.push_back({id, name, comId, known != 0 ? known : own});
  }
  return listed;
}

CDataTransportManager::PropertyBag BagOf(const ListedComponent& c) {
  CDataTransportManager::PropertyBag bag;
  bag[L"name"] = c.name;
  bag[CMD_PARAM::PARAM_COMID].Format(L"%d", c.comId);
  return bag;
}

}  // namespace

CDataTransportManager* CDataTransportManager::Instance() {
  static CDataTransportManager instance;
  return &instance;
}

// Id and bag are appended together, so they share an index if both lists had the same length on
// entry.
int CDataTransportManager::SelectByComType(int comType, AcDbObjectIdArray& ids, CArray<PropertyBag>& props) {
  int added = 0;
  for (const ListedComponent& c : WorkingComponents()) {
    if (c.comType != comType) continue;
    ids.append(c.id);
    props.Add(BagOf(c));
    ++added;
  }
  return added;
}

int CDataTransportManager::SelectAll(AcDbObjectIdArray& ids, CArray<PropertyBag>& props) {
  int added = 0;
  for (const ListedComponent& c : WorkingComponents()) {
    ids.append(c.id);
    PropertyBag bag = BagOf(c);
    bag[CMD_PARAM::PARAM_COMTYPE].Format(L"%d", c.comType);
    props.Add(bag);
    ++added;
  }
  return added;
}
