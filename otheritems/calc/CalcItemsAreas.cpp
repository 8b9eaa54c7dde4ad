// Items 2 to 5 and 29: building and site areas of the open floor.
#include "common/DocResourceScope.h"
#include "otheritems/OperateVariable.h"
#include "otheritems/calc/CalcItems.h"
#include "suite/qzarxcore/QzClsCad.h"
#include "suite/qzmiscmodel/CModelScatterExport.h"
#include "suite/qzprojdb/CProjectFloorOpr.h"
#include "suite/qzprojdb/CProject_EditOtherItemTable.h"

namespace otheritems {

bool CalcItems::CalcItem_MainBuildingArea(int row) {
  if (!host_.CheckFloorOpen()) return false;
  double area = 0.0;
  // Held until the method returns, and taken only once the floor is known to be open.
  QzCls::cad::CDocLock lock;
  CModelScatterExport::GetJZMJ(area);
  // Has to come before the store below, which reads the formula text back from the row: an area of
  // 120.5 is stored as "120.500000".
  WriteValue(row, area, L"m2", L"主体建筑面积");
  // Stored against the floor whose drawing was measured.
  CProjectFloorOpr::SetZtjzmj(host_.CurrentFloorId(), rows_.GetAsString(CProject_EditOtherItemTable::CFieldInfo::transformula, row));
  return true;
}

bool CalcItems::CalcItem_BalconyBuildingArea(int row) {
  if (!host_.CheckFloorOpen()) return false;
  double area = 0.0;
  QzCls::cad::CDocLock lock;
  CModelScatterExport::GetCTMJ(area);
  WriteValue(row, area, L"m2", L"阳台建筑面积");
  // Takes the formatted quantity from the row, so WriteValue must have run first.
  CProjectFloorOpr::SetYtjzmj(host_.CurrentFloorId(), rows_.GetAsString(CProject_EditOtherItemTable::CFieldInfo::quantity, row));
  return true;
}

bool CalcItems::CalcItem_SiteLevelingExt2m(int row) {
  if (!host_.CheckFloorOpen()) return false;
  double area = 0.0;
  QzCls::cad::CDocLock lock;
  // This overload takes no extension; item 29 uses the one that does.
  CModelScatterExport::GetPZCDMJ(area);
  WriteValue(row, area, L"m2", L"平整场地(外扩2米)");
  return true;
}

bool CalcItems::CalcItem_SiteLevelingByArea(int row) {
  if (!host_.CheckFloorOpen()) return false;
  double area = 0.0;
  QzCls::cad::CDocLock lock;
  CModelScatterExport::GetJZMJ(area);
  // A measured area of 100 gives 140. Unlike item 2, nothing is stored against the floor.
  WriteValue(row, area * 1.4, L"m2", L"平整场地(建筑面积*1.4)");
  return true;
}

bool CalcItems::CalcItem_SiteLeveling(int row) {
  if (!host_.CheckFloorOpen()) return false;
  double extension = 0.0;
  {
    // The block ends this scope right after the prompt, before the drawing is locked and measured.
    CDocResourceScope resources;
    double metres = 0.0;
    // A cancel keeps the row as it was.
    if (!host_.AskNumber(L"外扩长度", L"外扩长度", L"m", metres)) return false;
    // The user enters metres and the measuring call gets a thousand times that: 2 becomes 2000.
    extension = metres * 1000.0;
  }
  double area = 0.0;
  // Taken after the prompt, so the document is not kept locked while the user types.
  QzCls::cad::CDocLock lock;
  CModelScatterExport::GetPZCDMJ(extension, area);
  WriteValue(row, area, L"m2", L"平整场地");
  return true;
}

}  // namespace otheritems
