// The drawing part of the type change: the converted components' entities
// take their new type, name and layer; an entity whose class cannot draw
// the new type (coupling beams, footings, pile caps) is replaced by one of
// the class that can.
#include <map>

#include "platform/acad/db/host_services.h"
#include "platform/acad/docman/doc_lock.h"
#include "suite/qzarxcore/CGUtilDb.h"
#include "suite/qzarxcore/CQzAcDbOpenAction.h"
#include "suite/qzarxcore/QzFunEnt.h"
#include "suite/qzarxcore/QzLayer.h"
#include "suite/qzentities/Qzentities.h"
#include "suite/qzlogic/ComAct.h"
#include "suite/qzlogic/SLPubFun.h"
#include "suite/qzprojdb/CSLComponentManager.h"
#include "suite/qzrebarproj/CDisableUndo.h"
#include "tools/GjLxChangeLogic.h"

namespace {

// The new entity takes the old one's component data and, where both have
// it, its placement: the point of a point component, the centre line of a
// line component. False when the two share no placement.
bool TakeOver(CQzAcEntity& to, const CQzAcEntity& from) {
  bool placed = false;
  const auto* fromDot = CQzAcDotEnt::cast(&from);
  if (auto* toDot = CQzAcDotEnt::cast(&to); toDot && fromDot) {
    placed = toDot->SetInsertPt(fromDot->GetInsertPt()) == Acad::eOk &&
             toDot->SetVctX(fromDot->GetVctX()) == Acad::eOk &&
             toDot->SetSize(fromDot->GetWidth(), fromDot->GetHeight()) == Acad::eOk;
  }
  const auto* fromLine = CQzAcOneLineEnt::cast(&from);
  if (auto* toLine = CQzAcOneLineEnt::cast(&to); toLine && fromLine) {
    placed = toLine->SetCentLine(fromLine->GetStartPt(), fromLine->GetEndPt(), fromLine->GetBulge()) == Acad::eOk &&
             toLine->SetWidth(fromLine->GetWidth()) == Acad::eOk;
  }
  if (!placed) return false;
  AcDbObjectId host;
  to.SetFloorId(from.GetFloorId());
  to.SetName(from.GetName());
  to.SetBG(from.GetDiBG(), from.GetDingBG());
  to.SetLevel(from.GetLevel());
  to.SetGjLocked(from.IsGjLocked());
  if (from.GetHostObjId(host) == 1) to.SetHostObjId(host);
  to.setLayer(from.layer());
  to.setColorIndex(from.colorIndex());
  return true;
}

bool IsReplaceable(const AcDbObjectId& id) {
  return QzFun::ent::IsKindOf(id, CQzAcLianLiang::desc()) || QzFun::ent::IsKindOf(id, CQzAcDuJi::desc()) ||
         QzFun::ent::IsKindOf(id, CQzAcZhuDun::desc());
}

// An entity of the class of the component's type in place of the old one:
// the new id, or the old id when it cannot be replaced.
AcDbObjectId Replace(const AcDbObjectId& old, int comId, AcDbDatabase* db) {
  CQzAcEntity* fresh = CQzClassFactory::Instance()->Create(CSLComponentManager::Instance()->GetComType(comId));
  if (!fresh) return old;
  fresh->SetComId(comId);
  bool taken = false;
  {
    TQzAcDbOpenAcTion<CQzAcEntity> source(old);
    taken = source && TakeOver(*fresh, *source.Get());
  }
  fresh->SetComId(comId);
  AcDbObjectId id;
  if (!taken || !CGUtilDb::append(fresh, id, db)) {
    delete fresh;
    return old;
  }
  QzFun::ent::Erase(old, true);
  return id;
}

}  // namespace

int CGjLxChangeLogic::UpdateDrawing(const std::vector<int>& comIds) {
  if (comIds.empty()) return 0;
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  if (!db) return 0;
  AcAxDocLock lock(db);
  [[maybe_unused]] CDisableUndo noUndo;
  std::map<int, AcArray<AcDbObjectId>> entities;
  SLPubFun::GetObjsOfComId(db, comIds, entities);
  int updated = 0;
  for (auto& [comId, ids] : entities) {
    const CString layer = ComAct::GetComLayer(comId, L"QZ_墙");
    for (int i = ids.length() - 1; i >= 0; --i) {
      AcDbObjectId id = ids[i];
      if (!SLPubFun::SetComIdToObjId(id, comId) && IsReplaceable(id)) id = Replace(id, comId, db);
      bool done = false;
      {
        TQzAcDbOpenAcTion<CQzAcEntity> ent(id, AcDb::kForWrite);
        done = ent && ent->UpdateFromDb(1) != 0;
      }
      if (!QzFun::ent::IsKindOf(id, CQzAcLiangZZ::desc())) QzLayer::SetLayer(id, layer, 7);
      if (done) ++updated;
    }
  }
  ComAct::RefreshJZBZOfComId(db, comIds);
  return updated;
}
