#include "suite/qzlogic/CGjOp.h"

#include <memory>

#include "platform/acad/db/open_object.h"
#include "suite/qzentities/CQzAcEntity.h"
#include "suite/qzentities/CQzDbVertex.h"
#include "suite/qzprojdb/CSLComponentManager.h"

int CGjOp::AfterCopyFloor(AcDbIdMapping& idMap) {
  const int floor = CSLComponentManager::Instance()->GetCurFloorID();
  int changed = 0;
  for (const AcDbIdPair& pair : idMap.qzPairs()) {
    if (!pair.isCloned() || pair.value().isNull()) continue;
    CQzAcEntity* entity = nullptr;
    if (acdbOpenObject(entity, pair.value(), AcDb::kForWrite) != Acad::eOk) continue;
    if (entity->GetFloorId() != floor && entity->SetFloorId(floor) == Acad::eOk) ++changed;
    entity->close();
  }
  return changed;
}

int CGjOp::UpDateFromDb(const AcDbObjectIdArray& ids, int flag) {
  int done = 0;
  for (const AcDbObjectId& id : ids) {
    CQzAcEntity* entity = nullptr;
    if (acdbOpenObject(entity, id, AcDb::kForWrite) != Acad::eOk) continue;
    if (entity->UpdateFromDb(flag == -1 ? 1 : flag)) ++done;
    entity->close();
  }
  return done;
}

namespace {

// The component entities of every family.
class CComponentOp : public CGjOp {
 public:
  CComponentOp() : CGjOp(1) {}
  bool IsMyEntity(const AcDbEntity* entity) const override { return entity && entity->isKindOf(CQzAcEntity::desc()); }
};

// The base-point vertices of block components.
class CVertexOp : public CGjOp {
 public:
  CVertexOp() : CGjOp(-4) {}
  bool IsMyEntity(const AcDbEntity* entity) const override { return entity && entity->isKindOf(CQzDbVertex::desc()); }
};

// The after-copy hook: works on what a clone made, selects nothing.
class CAfterCopyOp : public CGjOp {
 public:
  CAfterCopyOp() : CGjOp(27) {}
  bool IsMyEntity(const AcDbEntity*) const override { return false; }
};

CComponentOp& ComponentOp() {
  static CComponentOp op;
  return op;
}
CVertexOp& VertexOp() {
  static CVertexOp op;
  return op;
}
CAfterCopyOp& AfterCopyOp() {
  static CAfterCopyOp op;
  return op;
}

}  // namespace

int CRegisterForCmd::GetAllSingleForCmd(std::vector<CGjOp*>& ops) {
  ops.push_back(&ComponentOp());
  return 1;
}

CGjOp* CRegistOpSingle::GetMe(int kind) {
  CGjOp* op = nullptr;
  return GetMe(kind, op) ? op : nullptr;
}

int CRegistOpSingle::GetMe(int kind, CGjOp*& op) {
  switch (kind) {
    case 1: op = &ComponentOp(); return 1;
    case -4: op = &VertexOp(); return 1;
    case 27: op = &AfterCopyOp(); return 1;
    default: op = nullptr; return 0;
  }
}
