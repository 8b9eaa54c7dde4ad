// The relations of a drawing's components, derived again from the drawing.
#include <memory>
#include <vector>

#include "platform/acad/db/block_table.h"
#include "platform/acad/db/open_object.h"
#include "suite/qzarxcore/CGUtilDb.h"
#include "suite/qzentities/Qzentities.h"
#include "suite/qzlogic/CCmdLogic.h"
#include "suite/qzlogic/PlanShape.h"

namespace {

// Plan distance in mm, compared inclusively, so a middle exactly 1.0 from the outline still takes
// the wall.
constexpr double kOnWallTolerance = 1.0;

// The database test comes before the open, so a host in another drawing counts as gone even if it
// could be opened. The trial open is closed at once and leaves nothing held.
bool IsLive(const AcDbObjectId& id, AcDbDatabase* db) {
  if (id.isNull() || id.isErased() || id.database() != db) return false;
  AcDbObject* object = nullptr;
  if (acdbOpenObject(object, id, AcDb::kForRead) != Acad::eOk) return false;
  object->close();
  return true;
}

}  // namespace

int CCmdLogic::UpdateRelationAll(AcDbDatabase* db) {
  if (db == nullptr) return 0;
  std::vector<AcDbObjectId> entities;
  std::vector<AcDbObjectId> walls;
  {
    // This pass only collects ids and closes each entity again, so the shapes can be read and
    // hosts changed below with the iterator already gone.
    std::unique_ptr<AcDbBlockTableRecordIterator> it(CGUtilDb::GetModelSpaceRecordIterator(db));
    if (!it) return 0;
    for (it->start(); !it->done(); it->step()) {
      AcDbObjectId id;
      if (it->getEntityId(id) != Acad::eOk) continue;
      CQzAcEntity* e = nullptr;
      if (acdbOpenObject(e, id, AcDb::kForRead) != Acad::eOk) continue;
      entities.push_back(id);
      if (CQzAcWall::cast(e)) walls.push_back(id);
      e->close();
    }
  }
  // Shapes are read once per wall; wallShapes[w] and wallHasShape[w] belong to walls[w].
  std::vector<qzplan::PlanShape> wallShapes(walls.size());
  std::vector<bool> wallHasShape(walls.size());
  for (std::size_t w = 0; w < walls.size(); ++w) wallHasShape[w] = qzplan::ShapeOf(walls[w], wallShapes[w]);

  int changed = 0;
  for (const AcDbObjectId& id : entities) {
    CQzAcEntity* e = nullptr;
    if (acdbOpenObject(e, id, AcDb::kForRead) != Acad::eOk) continue;
    AcDbObjectId host;
    const bool hasHost = e->GetHostObjId(host) != 0;
    const bool hostLive = hasHost && IsLive(host, db);
    AcDbObjectId newHost = hostLive ? host : AcDbObjectId();
    if (!hostLive) {
      if (const CQzAcDwhEnt* opening = CQzAcDwhEnt::cast(e)) {
        const AcGePoint3d a = opening->GetStartPt();
        const AcGePoint3d b = opening->GetEndPt();
        const AcGePoint3d middle((a.x + b.x) / 2.0, (a.y + b.y) / 2.0, 0.0);
        // The first wall in model-space order within the tolerance wins, not the nearest one. An
        // opening from (0, 0) to (900, 0) is tested at (450, 0).
        for (std::size_t w = 0; w < walls.size(); ++w)
          if (wallHasShape[w] && qzplan::DistanceTo(wallShapes[w], middle) <= kOnWallTolerance) {
            newHost = walls[w];
            break;
          }
      }
    }
    // A lost host always differs from newHost, which is then null or a found wall; an entity that
    // had none changes only when a wall was found.
    const bool change = hasHost ? newHost != host : !newHost.isNull();
    if (change && e->upgradeOpen() == Acad::eOk) {
      e->SetHostObjId(newHost);
      ++changed;
    }
    e->close();
  }
  return changed;
}
