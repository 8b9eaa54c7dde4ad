// Check type 135: a floor surface (楼地面) that carries a damp-proof layer
// ("楼地面防潮层") or upturn ("立面起卷") item among its bill or quota items
// but has no upturn height set on its entity. A floor rule.
#pragma once
#include "modelcheck/engine/CheckAttr.h"
#include "suite/qztables/NDataModelDataSet.h"

namespace CheckEntAttr {

class CLDMNoQJ : public CCheckAttr {
 public:
  BOOL IsCheckType(int type) override { return type == 135; }
  void CheckFloor(int floorId, AcDbDatabase* floorDb, CheckFindingList& out) override;

  // 1 when the entity opens as a CQzAcFloor with some upturn above 0.
  static int HasUpturn(const AcDbObjectId& floorSurface);
  // Bill rows ("id", "name" in order): a damp-proof or upturn row directly
  // followed by its first sub-row, whose id is the row's id and "01".
  static bool BillRowsNeedUpturn(const NDataModelDataSet& rows);
  // Quota rows: any row of the calculation item "楼地面防潮层" or "立面起卷".
  static bool IsUpturnItem(const CString& name);
};

CCheckAttr* MakeCLDMNoQJ();

}  // namespace CheckEntAttr
