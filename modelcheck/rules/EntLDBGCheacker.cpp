/*
 * Asks one CFastBG, built for the floor, for the heights of the components in scope and reports
 * those whose first value exceeds the limit.
 */
#include "modelcheck/rules/EntLDBGCheacker.h"

#include "modelcheck/rules/EntityFinding.h"
#include "suite/qzlogic/CFastBG.h"
#include "suite/qzlogic/SLPubFun.h"

namespace CheckEntAttr {

CCheckAttr* MakeEntLDBGCheacker() { return new CEntLDBGCheacker; }

void CEntLDBGCheacker::CheckFloor(int floorId, AcDbDatabase* floorDb, CheckFindingList& out) {
  AcArray<AcDbObjectId> ids;
  SLPubFun::GetAllCustomEnt(floorDb, ids);
  FilterIds(111, ids);
  if (ids.length() == 0) return;
  const CFastBG bg(floorId);
  for (const AcDbObjectId& id : ids) {
    double first = 0.0, second = 0.0;
    // A component whose height cannot be determined is passed over. The limit itself is allowed:
    // 1000000.0 passes, 1000000.5 is reported.
    if (bg.GetBG(id, first, second) && first > limit) out.Add(EntityFinding(floorId, id, 111, L"离地高度超过，超过1000 m"));
  }
}

}  // namespace CheckEntAttr
