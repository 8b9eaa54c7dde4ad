#include "suite/qzlogic/CDataTransportManager.h"

#include "platform/acad/db/host_services.h"
#include "platform/acad/db/open_object.h"
#include "suite/qzentities/CQzAcEntity.h"
#include "suite/qzlogic/SLPubFun.h"
#include "suite/qzprojdb/CSLComponentManager.h"

CDataTransportManager* CDataTransportManager::Instance() {
  static CDataTransportManager instance;
  return &instance;
}

int CDataTransportManager::SelectByComType(int comType, AcDbObjectIdArray& ids, CArray<PropertyBag>& props) {
  AcDbObjectIdArray all;
  SLPubFun::GetObjsOfKey(acdbHostApplicationServices()->workingDatabase(), CQzAcEntity::desc(), all);
  int added = 0;
  for (const AcDbObjectId& id : all) {
    CQzAcEntity* ent = nullptr;
    if (acdbOpenObject(ent, id, AcDb::kForRead) != Acad::eOk) continue;
    const int comId = ent->GetComId();
    const int own = ent->GetComType();
    const CString name = ent->GetName();
    ent->close();
    const int known = comId >= 0 ? CSLComponentManager::Instance()->GetComType(comId) : 0;
    if ((known != 0 ? known : own) != comType) continue;
    ids.append(id);
    PropertyBag bag;
    bag[L"name"] = name;
    bag[L"comid"].Format(L"%d", comId);
    props.Add(bag);
    ++added;
  }
  return added;
}

int CDataTransportManager::SelectAll(AcDbObjectIdArray& ids, CArray<PropertyBag>& props) {
  AcDbObjectIdArray all;
  SLPubFun::GetObjsOfKey(acdbHostApplicationServices()->workingDatabase(), CQzAcEntity::desc(), all);
  int added = 0;
  for (const AcDbObjectId& id : all) {
    CQzAcEntity* ent = nullptr;
    if (acdbOpenObject(ent, id, AcDb::kForRead) != Acad::eOk) continue;
    const int comId = ent->GetComId();
    const int own = ent->GetComType();
    const CString name = ent->GetName();
    ent->close();
    const int known = comId >= 0 ? CSLComponentManager::Instance()->GetComType(comId) : 0;
    ids.append(id);
    PropertyBag bag;
    bag[L"name"] = name;
    bag[CMD_PARAM::PARAM_COMID].Format(L"%d", comId);
    bag[CMD_PARAM::PARAM_COMTYPE].Format(L"%d", known != 0 ? known : own);
    props.Add(bag);
    ++added;
  }
  return added;
}
