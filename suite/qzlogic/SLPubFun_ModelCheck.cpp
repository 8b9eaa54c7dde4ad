// The drawing queries the model check adds: component ids of a whole
// drawing and an entity's component name.
#include <memory>

#include "platform/acad/db/block_table.h"
#include "suite/qzarxcore/CGUtilDb.h"
#include "suite/qzarxcore/CQzAcDbOpenAction.h"
#include "suite/qzentities/Qzentities.h"
#include "suite/qzlogic/SLPubFun.h"
#include "suite/qzprojdb/CSLComponentManager.h"

int SLPubFun::GetComIdOnDb(AcDbDatabase* db, AcArray<int>& ids) {
  if (db == nullptr) return 0;
  std::unique_ptr<AcDbBlockTableRecordIterator> it(CGUtilDb::GetModelSpaceRecordIterator(db));
  if (!it) return 0;
  int added = 0;
  for (it->start(); !it->done(); it->step()) {
    AcDbObjectId id;
    if (it->getEntityId(id) != Acad::eOk) continue;
    CQzAcDbOpenAction open;
    if (open.OpenEntity(id) != Acad::eOk) continue;
    const CQzAcEntity* e = CQzAcEntity::cast(open.GetEntity());
    if (e == nullptr || e->GetComId() <= 0) continue;
    ids.append(e->GetComId());
    ++added;
  }
  return added;
}

int SLPubFun::GetComName(const AcDbObjectId& id, CString& name) {
  int comId = -1;
  CString label;
  {
    TQzAcDbOpenAcTion<CQzAcEntity> ent(id);
    if (!ent) return 0;
    comId = ent->GetComId();
    label = ent->GetName();
  }
  const CString projectName = comId > 0 ? CSLComponentManager::Instance()->GetComName(comId) : CString();
  name = projectName.IsEmpty() ? label : projectName;
  return 1;
}
