// How the drawing rules reach other floors: the engine's floor order and
// its drawing copies. The engine (CCheckRegistry::Instance()) answers by
// default; a test may answer instead.
#pragma once
#include "platform/acad/db/database.h"
#include "platform/win/windef.h"

class FloorAccess {
 public:
  virtual ~FloorAccess() = default;
  // TRUE and the floor after floorId in the project's floor order.
  virtual BOOL GetNextFloorId(int floorId, int& next);
  // The drawing copy of a floor, or null (the engine keeps it).
  virtual AcDbDatabase* OpenFloorDatabase(int floorId);
};

// The engine's answers.
FloorAccess& EngineFloorAccess();
