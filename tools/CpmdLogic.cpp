/*
 * Runs the quick copy: a selection first, then either a point, which starts repeated
 * clone-and-move rounds in the open drawing, or the keyword C, which hands the same ids to
 * CopyToFloors. The selection and each copying branch take their own document lock, and none is
 * held during the insertion point prompt. The id helpers defined here also serve the copy to other
 * floors.
 */
#include "tools/CpmdLogic.h"

#include <memory>

#include "platform/acad/db/host_services.h"
#include "platform/acad/db/open_object.h"
#include "platform/acad/docman/doc_lock.h"
#include "platform/acad/ed/acut_printf.h"
#include "platform/acad/ed/editor_input.h"
#include "suite/qzarxcore/CGUtilDb.h"
#include "suite/qzarxcore/QzFunEnt.h"
#include "suite/qzdrawer/CDisableFloor_Ctrl.h"
#include "suite/qzentities/CQzAcEntity.h"
#include "suite/qzlogic/CCmdLogic.h"
#include "suite/qzlogic/CCorrectByAxis.h"
#include "suite/qzlogic/CGjSelBase.h"
#include "suite/qzlogic/CQzMoveObjJig.h"
#include "suite/qzlogic/CRegistOpSingle.h"
#include "suite/qzprojdb/CComponentsContainer.h"

// MapInto allocates the memo entries with new; this frees what is still held.
CCpmdLogic::~CCpmdLogic() { CCopyFloorDWG_Control::FreeMemo(memo_); }

int CCpmdLogic::GetRecordOwnerId(AcDbDatabase* db, AcDbObjectId& owner) { return CGUtilDb::GetRecordOwnerId(db, owner); }

void CCpmdLogic::CollectModelSpaceIds(AcDbDatabase* db, AcDbObjectIdArray& ids) {
  std::unique_ptr<AcDbBlockTableRecordIterator> it(CGUtilDb::GetModelSpaceRecordIterator(db));
  if (!it) return;
  for (it->start(); !it->done(); it->step()) {
    AcDbObjectId id;
    if (it->getEntityId(id) == Acad::eOk) ids.append(id);
  }
}

namespace {

// Gives -1 for an id that does not open as a CQzAcEntity; GetUpperHiddenIds passes that value to
// the type check like any other type.
int ComTypeOf(const AcDbObjectId& id) {
  CQzAcEntity* entity = nullptr;
  if (acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk) return -1;
  const int type = entity->GetComType();
  entity->close();
  return type;
}

}  // namespace

void CCpmdLogic::GetUpperHiddenIds(const AcDbObjectIdArray& ids, AcDbObjectIdArray& out) {
  for (const AcDbObjectId& id : ids)
    if (!CComponentsContainer::CheckComType_ShowUpFloor(ComTypeOf(id))) out.append(id);
}

bool CCpmdLogic::SelectComponentsWithRelated(AcDbObjectIdArray& ids) {
  std::vector<CGjOp*> ops;
  CRegisterForCmd::GetAllSingleForCmd(ops);
  ops.push_back(CRegistOpSingle::GetMe(-4));
  CGjSelBase sel;
  sel.SetGjOp(ops);
  sel.SetOnlyForOneGj(0);
  sel.SetGroupSel(1);
  if (sel.DoUserMultiSel() != RTNORM) return false;
  sel.GetSelIdArr(ids);
  AcDbObjectIdArray related;
  CCmdLogic::Instance()->GetObjsRelative(ids, related);
  ids.append(related);
  return true;
}

void CCpmdLogic::QuickCopy() {
  CDisableFloor_Ctrl noFloorSwitch;
  AcDbObjectIdArray ids;
  {
    AcAxDocLock lock;
    if (!SelectComponentsWithRelated(ids)) return;
  }
  // The keyword list holds only for the next input call, so this must directly precede
  // acedGetPoint; otherwise C would not come back as RTKWORD.
  acedInitGet(0, L"C");
  ads_point pt{0, 0, 0};
  const int rc = acedGetPoint(nullptr, L"\n选择插入点或[直接复制至指定楼层(C)]:", pt);
  if (rc == RTKWORD) {
    CopyToFloors(ids);
  } else if (rc == RTNORM) {
    AcGePoint3d base(pt[0], pt[1], pt[2]);
    CopyInFloor(ids, base);
  } else {
    return;
  }
  CCorrectByAxis::AlignByAxis(acdbHostApplicationServices()->workingDatabase(), ids);
}

void CCpmdLogic::CopyInFloor(AcDbObjectIdArray& ids, AcGePoint3d& base) {
  AcAxDocLock lock;
  for (;;) {
    AcGeVector3d offset;
    AcGePoint3d picked;
    if (CQzMoveObjJig::MoveObjDrag(offset, base, L"\n 到点...", ids, AcDbObjectIdArray(), picked) != RTNORM) return;
    AcDbObjectIdArray clones;
    // Each round clones the originals, not the last clones, so shifts do not add up: from base x =
    // 0, picks at 100 and 300 give copies shifted by 100 and 300.
    CCmdLogic::Instance()->DeepCloneObject(ids, clones, 1);
    QzFun::ent::Move(clones, base, picked);
    CCmdLogic::Instance()->UpdateAfterClone(clones, 1);
  }
}
