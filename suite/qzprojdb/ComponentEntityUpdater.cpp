/*
 * Installs, once per process, the callback that brings an entity's name, type and floor into line
 * with its component row, setting only what differs.
 */
#include "suite/qzprojdb/ComponentEntityUpdater.h"

#include <mutex>

#include "suite/qzentities/CQzAcEntity.h"
#include "suite/qzprojdb/CAccessProject_ComponentsTable.h"

namespace qzsuite {
namespace {

int Refresh(CQzAcEntity& entity, int) {
  if (entity.GetComId() <= 0) return 0;
  CComponentRecord record;
  if (!CAccessProject_ComponentsTable().GetComponentRecord(entity.GetComId(), record)) return 0;
  const CString label = entity.GetName();
  // For "KL1(3A)" the bracket is found at 3 and the base is "KL1". If the component is still KL1
  // the label stays; if it is now KL2 the whole label becomes "KL2", without the note. A label
  // that begins with the bracket is compared whole.
  const int note = label.Find(L'(');
  const CString base = note > 0 ? label.Left(note) : label;
  if (base != record.comName) entity.SetName(record.comName);
  if (entity.GetComType() != record.comType) entity.SetComType(record.comType);
  if (entity.GetFloorId() != record.floorId) entity.SetFloorId(record.floorId);
  return 1;
}

}  // namespace

void InstallComponentEntityUpdater() {
  static std::once_flag once;
  std::call_once(once, [] { CQzAcEntity::SetDbUpdater(Refresh); });
}

}  // namespace qzsuite
