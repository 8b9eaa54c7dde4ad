// Items 12 to 15, 28 and 30 to 35: wall lengths of the open floor.
#include <algorithm>

#include "otheritems/calc/CalcItems.h"
#include "otheritems/calc/WallNetEdgeLength.h"
#include "platform/acad/db/host_services.h"
#include "suite/qzarxcore/QzClsCad.h"
#include "suite/qzarxcore/QzFunEnt.h"
#include "suite/qzentities/CQzAcWall.h"
#include "suite/qzlogic/CGeLineOpr.h"
#include "suite/qzlogic/SLPubFun.h"
#include "suite/qzprojdb/CSLComponentManager.h"
#include "suite/qzwallmodel/WallExport.h"

namespace otheritems {
namespace {

// The type list only refers to its codes. Rows spelled out in the static table below keep them
// alive for the whole run; a WallItem filled later by assignment from a braced list would not.
struct WallItem {
  int item;
  std::initializer_list<int> types;
  const wchar_t* name;
};
// Despite the name, items 15, 34 and 35 are net edge items; the table serves both wall methods.
// The combined items use the union of the single lists: item 13 takes 302 and 304, so it equals
// item 30 (302) plus item 31 (304).
const WallItem kCentreLineItems[] = {
    {13, {302, 304}, L"外墙中线长度"},          {14, {303, 305}, L"内墙中线长度"},
    {30, {302}, L"外墙中线长度(砼墙)"},         {31, {304}, L"外墙中线长度(砖墙)"},
    {32, {303}, L"内墙中线长度(砼墙)"},         {33, {305}, L"内墙中线长度(砖墙)"},
    {15, {303, 305}, L"内墙边线净长线长度"},    {34, {303}, L"内墙边线净长线长度(砼墙)"},
    {35, {305}, L"内墙边线净长线长度(砖墙)"},
};

const WallItem* FindItem(int item) {
  for (const WallItem& w : kCentreLineItems)
    if (w.item == item) return &w;
  return nullptr;
}

}  // namespace

AcDbObjectIdArray WallsOfDrawing() {
  AcDbObjectIdArray ids;
  SLPubFun::GetObjsOfKey(acdbHostApplicationServices()->workingDatabase(), CQzAcWall::desc(), ids);
  return ids;
}

AcDbObjectIdArray WallsOfTypes(const AcDbObjectIdArray& walls, std::initializer_list<int> types) {
  AcDbObjectIdArray kept;
  for (const AcDbObjectId& id : walls) {
    // Set afresh for each wall, so a lookup that leaves it unwritten cannot hand on the previous
    // wall's component.
    int comId = -1;
    SLPubFun::GetComIdFromObjId(id, comId);
    const int type = CSLComponentManager::Instance()->GetComType(comId);
    if (std::find(types.begin(), types.end(), type) != types.end()) kept.append(id);
  }
  return kept;
}

bool CalcItems::CalcItem_OuterWallOutlineLength(int row) {
  if (!host_.CheckFloorOpen()) return false;
  QzCls::cad::CDocLock lock;
  AcDbObjectIdArray outline;
  const int formed = WallExport::GetWQWBX(outline);
  double length = 0.0;
  for (const AcDbObjectId& id : outline) length += CGeLineOpr::Instance()->CreateBorder(id).GetLength();
  // The outline is drawn only to be measured: it never stays in the drawing.
  QzFun::ent::Erase(outline);
  // Tested only after the erase, so whatever a failed attempt did draw is removed as well. The row
  // keeps its old value in that case.
  if (!formed) {
    host_.ShowMessage(L"形成外墙外边线出错!");
    return false;
  }
  // Lengths are summed in mm and written in m: 12,500 becomes 12.5.
  WriteValue(row, length / 1000.0, L"m", L"外墙外包长度");
  return true;
}

bool CalcItems::CalcItem_WallCenterLineLength(int row, int item) {
  const WallItem* w = FindItem(item);
  if (w == nullptr || !host_.CheckFloorOpen()) return false;
  QzCls::cad::CDocLock lock;
  double length = 0.0;
  // No wall of the wanted types leaves the length at 0, which is still written and counts as
  // success.
  for (const AcDbObjectId& id : WallsOfTypes(WallsOfDrawing(), w->types))
    length += CGeLineOpr::Instance()->CreateBorder(id).GetLength();
  WriteValue(row, length / 1000.0, L"m", w->name);
  return true;
}

bool CalcItems::CalcItem_WallNetEdgeLength(int row, int item) {
  const WallItem* w = FindItem(item);
  if (w == nullptr || !host_.CheckFloorOpen()) return false;
  QzCls::cad::CDocLock lock;
  const AcDbObjectIdArray all = WallsOfDrawing();
  double length = 0.0;
  // The type filter narrows only the walls being measured. The neighbours come from the full list,
  // because a wall of another type also shortens the edges of the walls it meets; passing the
  // filtered list twice would lose those deductions.
  GetWallNetEdgeLength(all, WallsOfTypes(all, w->types), length);
  WriteValue(row, length / 1000.0, L"m", w->name);
  return true;
}

bool CalcItems::CalcItem_InfillWallGirth(int row) {
  if (!host_.CheckFloorOpen()) return false;
  QzCls::cad::CDocLock lock;
  AcDbObjectIdArray infill;
  SLPubFun::GetObjsOfKey(acdbHostApplicationServices()->workingDatabase(), CQzAcTcq::desc(), infill);
  double girth = 0.0;
  // Works on the CQzAcTcq entities rather than on walls, so neither the item table nor the
  // component types play a part here.
  for (const AcDbObjectId& id : infill) girth += WallExport::GetTcqGirth(id);
  WriteValue(row, girth / 1000.0, L"m", L"填充墙的周长");
  return true;
}

}  // namespace otheritems
