/*
 * Installs an entity refresh that takes the type and then the name from the component row; if
 * setting the name fails, the result is 0 though the type may already have changed.
 */
#include "suite/qzprojdb/detail/component_entity_updater.h"

#include "suite/qzentities/CQzAcEntity.h"
#include "suite/qzprojdb/CAccessProject_ComponentsTable.h"

namespace qzsuite::projdb {

void InstallComponentEntityUpdater() {
  CQzAcEntity::SetDbUpdater([](CQzAcEntity& entity, int flag) {
    if (flag == 0 || entity.GetComId() < 0) return 0;
    CComponentRecord record;
    if (!CAccessProject_ComponentsTable().GetComponentRecord(entity.GetComId(), record)) return 0;
    // A row with type 0 leaves the entity's type alone, and the name is still refreshed.
    if (record.comType != 0 && entity.GetComType() != record.comType &&
        entity.SetComType(record.comType) != Acad::eOk)
      return 0;
    if (entity.GetName() != record.comName && entity.SetName(record.comName) != Acad::eOk) return 0;
    return 1;
  });
}

}  // namespace qzsuite::projdb
