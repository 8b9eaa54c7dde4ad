// Items 16 to 27: areas, girths and side lengths of the openings by the
// kind of wall that hosts them.
#include "common/CompLogic.h"
#include "otheritems/calc/CalcItems.h"
#include "suite/qzarxcore/QzClsCad.h"

namespace otheritems {
namespace {

// Ties an item number to the CCompLogic total that answers it. Divisor and unit must be changed
// together: areas are divided by 1e6 for m2 and lengths by 1e3 for m, so an area of 2,500,000 is
// written as 2.5 m2.
struct OpeningItem {
  int item;
  int (CCompLogic::*sum)(double&);
  double divisor;
  const wchar_t* unit;
  const wchar_t* name;
};
const OpeningItem kOpeningItems[] = {
    {16, &CCompLogic::GetInnerWallOpeningArea, 1e6, L"m2", L"内墙洞口的面积(包括飘窗)"},
    {17, &CCompLogic::GetInnerWallOpeningGirth, 1e3, L"m", L"内墙洞口的周长(包括飘窗)"},
    {18, &CCompLogic::GetOuterWallOpeningArea, 1e6, L"m2", L"外墙洞口的面积(包括飘窗)"},
    {19, &CCompLogic::GetOuterWallOpeningGirth, 1e3, L"m", L"外墙洞口的周长(包括飘窗)"},
    {20, &CCompLogic::GetOuterWallWindowArea, 1e6, L"m2", L"外墙窗的面积"},
    {21, &CCompLogic::GetOuterWallWindowGirth, 1e3, L"m", L"外墙窗的周长"},
    {22, &CCompLogic::GetOuterWallDoorArea, 1e6, L"m2", L"外墙门的面积"},
    {23, &CCompLogic::GetOuterWallDoorSideLength, 1e3, L"m", L"外墙门侧长度"},
    {24, &CCompLogic::GetInnerWallWindowArea, 1e6, L"m2", L"内墙窗的面积"},
    {25, &CCompLogic::GetInnerWallWindowGirth, 1e3, L"m", L"内墙窗的周长"},
    {26, &CCompLogic::GetInnerWallDoorArea, 1e6, L"m2", L"内墙门的面积"},
    {27, &CCompLogic::GetInnerWallDoorSideLength, 1e3, L"m", L"内墙门侧长度"},
};

}  // namespace

bool CalcItems::CalcItem_Opening(int row, int item) {
  const OpeningItem* o = nullptr;
  for (const OpeningItem& k : kOpeningItems)
    if (k.item == item) o = &k;
  // The table is searched before the floor is checked, so an item number outside it returns false
  // without calling the host. Neither refusal touches the row.
  if (o == nullptr || !host_.CheckFloorOpen()) return false;
  QzCls::cad::CDocLock lock;
  // The total comes back through the reference argument; starting at zero means a call that adds
  // nothing writes 0.
  double sum = 0.0;
  (CCompLogic::Instance()->*(o->sum))(sum);
  WriteValue(row, sum / o->divisor, o->unit, o->name);
  return true;
}

}  // namespace otheritems
