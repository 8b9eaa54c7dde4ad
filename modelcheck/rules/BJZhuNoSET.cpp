/*
 * Takes the floor's columns in scope, drops those for which GetObjIn finds a column on the next
 * floor, and reports the rest when QzPole::IsHasZhuLx gives 0 for them.
 */
#include "modelcheck/rules/BJZhuNoSET.h"

#include "modelcheck/rules/EntityFinding.h"
#include "suite/qzcolumnmodel/QzPole.h"
#include "suite/qzlogic/SLPubFun.h"

namespace CheckEntAttr {

CCheckAttr* MakeBJZhuNoSET() { return new CBJZhuNoSET; }

void CBJZhuNoSET::CheckFloor(int floorId, AcDbDatabase* floorDb, CheckFindingList& out) {
  AcArray<AcDbObjectId> columns;
  SLPubFun::GetObjsOfComtype(floorDb, 201, columns);
  FilterIds(113, columns);
  if (columns.length() == 0) return;
  // An access given through SetFloorAccess takes precedence over the engine's.
  FloorAccess& floors = floors_ ? *floors_ : EngineFloorAccess();
  AcArray<AcDbObjectId> top;
  int next = 0;
  AcDbDatabase* upperDb = floors.GetNextFloorId(floorId, next) ? floors.OpenFloorDatabase(next) : nullptr;
  if (upperDb != nullptr) {
    // The upper columns are not filtered: one outside the run's scope still covers the column
    // below.
    AcArray<AcDbObjectId> upper;
    SLPubFun::GetObjsOfComtype(upperDb, 201, upper);
    CIdMap map;
    SLPubFun::GetObjIn(columns, upper, map, 0.0);
    // A null list and an empty one both mean that nothing stands above.
    for (int i = 0; i < map.GetSize(); ++i)
      if (!map.GetValueAt(i) || map.GetValueAt(i)->length() == 0) top.append(map.GetKeyAt(i));
  } else {
    top = columns;
  }
  for (const AcDbObjectId& column : top)
    if (QzPole::IsHasZhuLx(column) == 0) out.Add(EntityFinding(floorId, column, 113, L"未设置边角柱"));
}

}  // namespace CheckEntAttr
