// Check type 109: attached components whose host is missing -- a lintel
// without its opening, an opening without its wall, a wall finish or an
// insulation layer without a wall or column, slab rebar over no slab.
#pragma once
#include <unordered_map>

#include "modelcheck/engine/CheckAttr.h"
#include "suite/qzlogic/SLPubFun.h"

namespace CheckEntAttr {

class CEntRelativeCheacker : public CCheckAttr {
 public:
  BOOL IsCheckType(int type) override { return type == 109; }
  void CheckFloor(int floorId, AcDbDatabase* floorDb, CheckFindingList& out) override;

  // 1 when the entity is fine or of no class this rule checks; 0 and the
  // message when its host is missing. An entity that does not open is fine.
  // The classes tested are unrelated in the suite's hierarchy (a bay
  // window is no opening, an insulation layer no wall finish), so one
  // entity matches one line of the table at most.
  // under, when given, holds what lies under slab rebar (the batched
  // CGraphGJOpExport::GetBanOnBanJin of the floor's rebar); a rebar entity
  // it does not hold is asked for on its own.
  using UnderRebar = std::unordered_map<AcDbObjectId, IdArrayPtr>;
  static int HasHost(const AcDbObjectId& id, CString& message, const UnderRebar* under = nullptr);
};

CCheckAttr* MakeEntRelativeCheacker();

}  // namespace CheckEntAttr
