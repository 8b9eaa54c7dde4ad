/*
 * Fills a finding from a drawing entity; the component id is read first because the name of a
 * CQzAcLiangZZ is then looked up by that id in the component manager, not through the entity.
 */
#include "modelcheck/engine/ComIdErrorInfo.h"

#include "suite/qzarxcore/QzFunCad.h"
#include "suite/qzarxcore/QzFunEnt.h"
#include "suite/qzentities/CQzAcLiangZZ.h"
#include "suite/qzlogic/SLPubFun.h"
#include "suite/qzprojdb/CSLComponentManager.h"

void ComIdErrorInfo::SetFromEntity(int floorIdArg, const AcDbObjectId& id) {
  floorId = floorIdArg;
  SLPubFun::GetComIdFromObjId(id, comId);
  SLPubFun::GetComTypeFromObjId(id, comType);
  if (QzFun::ent::IsKindOf(id, CQzAcLiangZZ::desc()))
    comName = CSLComponentManager::Instance()->GetComName(comId);
  else
    SLPubFun::GetComName(id, comName);
  QzFun::cad::Id2Handle(id, handle);
}
