#include "suite/qzlogic/SLPubFun.h"

#include <memory>

#include "platform/acad/db/block_table.h"
#include "platform/acad/db/host_services.h"
#include "platform/acad/db/open_object.h"
#include "suite/qzarxcore/CGUtilDb.h"
#include "suite/qzentities/CQzAcEntity.h"
#include "suite/qzprojdb/CSLComponentManager.h"

int SLPubFun::GetObjsOfKey(AcDbDatabase* db, const AcRxClass* cls, AcDbObjectIdArray& ids) {
  if (db == nullptr) db = acdbHostApplicationServices()->workingDatabase();
  if (db == nullptr || cls == nullptr) return 0;
  std::unique_ptr<AcDbBlockTableRecordIterator> it(CGUtilDb::GetModelSpaceRecordIterator(db));
  if (!it) return 0;
  int added = 0;
  for (it->start(true, true); !it->done(); it->step(true, true)) {
    AcDbEntity* ent = nullptr;
    if (it->getEntity(ent, AcDb::kForRead) != Acad::eOk) continue;
    const bool wanted = !ent->isErased() && ent->isKindOf(cls);
    const AcDbObjectId id = ent->objectId();
    ent->close();
    if (wanted) {
      ids.append(id);
      ++added;
    }
  }
  return added;
}

int SLPubFun::GetComIdFromObjId(const AcDbObjectId& id, int& comId) {
  CQzAcEntity* ent = nullptr;
  if (id.isNull() || acdbOpenObject(ent, id, AcDb::kForRead) != Acad::eOk) return 0;
  comId = ent->GetComId();
  ent->close();
  return 1;
}

int SLPubFun::GetComTypeOfObj(const AcDbObjectId& id) {
  CQzAcEntity* ent = nullptr;
  if (id.isNull() || acdbOpenObject(ent, id, AcDb::kForRead) != Acad::eOk) return 0;
  const int comId = ent->GetComId();
  const int own = ent->GetComType();
  ent->close();
  const int known = comId >= 0 ? CSLComponentManager::Instance()->GetComType(comId) : 0;
  return known != 0 ? known : own;
}
