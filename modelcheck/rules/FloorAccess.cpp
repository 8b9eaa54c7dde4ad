/*
 * Forwards floor questions to the check registry; EngineFloorAccess hands out one shared instance,
 * built on the first call.
 */
#include "modelcheck/rules/FloorAccess.h"

#include "modelcheck/engine/CheckRegistry.h"

BOOL FloorAccess::GetNextFloorId(int floorId, int& next) {
  return CCheckRegistry::Instance()->GetNextFloorId(floorId, next);
}

AcDbDatabase* FloorAccess::OpenFloorDatabase(int floorId) {
  return CCheckRegistry::Instance()->OpenFloorDatabase(floorId);
}

FloorAccess& EngineFloorAccess() {
  static FloorAccess engine;
  return engine;
}
