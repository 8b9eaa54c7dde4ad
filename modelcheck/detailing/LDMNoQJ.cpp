/*
 * Finds floor surfaces whose bill or quota data call for an upturn while the entity has none above
 * zero. The project's mode decides whether bill rows or quota rows are read for a surface; both
 * ways end in one yes or no. The entity is opened for its upturn values only after a yes, and the
 * offenders are reported together at the end.
 */
#include "modelcheck/detailing/LDMNoQJ.h"

#include <memory>
#include <vector>

#include "modelcheck/detailing/EntityFindings.h"
#include "suite/qzarxcore/CQzAcDbOpenAction.h"
#include "suite/qzentities/CQzAcAreaEnt.h"
#include "suite/qzlogic/SLPubFun.h"
#include "suite/qzprojdb/CAccessProject_ComponentQDDETable.h"
#include "suite/qzprojdb/CAccessProject_ProjectInfoTable.h"
#include "suite/qzshared/calc/qzcommon_number.h"

namespace CheckEntAttr {

// A surface that does not open gives 0, just like one without an upturn, so CheckFloor reports it
// if its items call for one.
int CLDMNoQJ::HasUpturn(const AcDbObjectId& floorSurface) {
  TQzAcDbOpenAcTion<CQzAcFloor> floor(floorSurface);
  if (!floor) return 0;
  for (int value : floor->GetQj())
    if (qzcommon::CompareDbl(static_cast<double>(value), 0.0) == 1) return 1;
  return 0;
}

bool CLDMNoQJ::IsUpturnItem(const CString& name) { return name == L"楼地面防潮层" || name == L"立面起卷"; }

// The rows' order matters. An item row "5" followed by "501" gives true; "5", "6", "601" gives
// false, because "6" breaks the sequence. Of two item rows in succession the later one is
// remembered, and an item row that comes last proves nothing.
bool CLDMNoQJ::BillRowsNeedUpturn(const NDataModelDataSet& rows) {
  CString remembered;
  for (int r = 1; r <= rows.GetRowCount(); ++r) {
    const CString id = rows.GetAsString(L"id", r);
    if (IsUpturnItem(rows.GetAsString(L"name", r))) {
      remembered = id;
      continue;
    }
    if (!remembered.IsEmpty() && remembered + L"01" == id) return true;
    // Forgetting the id here is what limits the match to the row directly after the item.
    remembered.Empty();
  }
  return false;
}

void CLDMNoQJ::CheckFloor(int floorId, AcDbDatabase* floorDb, CheckFindingList& out) {
  AcArray<AcDbObjectId> surfaces;
  SLPubFun::GetObjsOfKey(floorDb, CQzAcFloor::desc(), surfaces);
  FilterIds(135, surfaces);
  if (surfaces.isEmpty()) return;
  int billMode = 0;
  CAccessProject_ProjectInfoTable().GetProjectQDMode(billMode);
  std::vector<AcDbObjectId> offenders;
  for (const AcDbObjectId& id : surfaces) {
    int comId = -1;
    SLPubFun::GetComIdFromObjId(id, comId);
    bool items = false;
    CAccessProject_ComponentQDDETable qdde;
    if (billMode) {
      std::unique_ptr<NDataModelDataSet> rows;
      if (qdde.GetComID_QDDEDataSet(comId, rows) && rows) items = BillRowsNeedUpturn(*rows);
    } else {
      std::unique_ptr<CQDDEDataInfo> info;
      if (qdde.GetQDDE_DataInfo(comId, info) && info)
        for (int r = 0; r < info->GetQDDERowCount() && !items; ++r)
          items = IsUpturnItem(info->GetQDDERow(r).GetCalItemName());
    }
    if (items && !HasUpturn(id)) offenders.push_back(id);
  }
  AddEntityFindings(floorId, offenders, 135, L"未设置起卷", out);
}

CCheckAttr* MakeCLDMNoQJ() { return new CLDMNoQJ; }

}  // namespace CheckEntAttr
