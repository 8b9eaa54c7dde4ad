#include "otheritems/CalcItemTable.h"

#include <algorithm>
#include <iterator>

#include "platform/text/crt.h"

namespace otheritems {
namespace {

constexpr const wchar_t* kOperations[] = {
    L"CalcItem_MainBuildingArea",                       // 2
    L"CalcItem_BalconyBuildingArea",                    // 3
    L"CalcItem_SiteLevelingExt2m",                      // 4
    L"CalcItem_SiteLevelingByArea",                     // 5
    L"CalcItem_TotalExcavation",                        // 6
    L"CalcItem_FoundationBackfillCushionDeducted",      // 7
    L"CalcItem_FoundationBackfillCushionNotDeducted",   // 8
    L"CalcItem_RoomBackfill",                           // 9
    L"CalcItem_SurplusSoilCushionDeducted",             // 10
    L"CalcItem_SurplusSoilCushionNotDeducted",          // 11
    L"CalcItem_OuterWallOutlineLength",                 // 12
    L"CalcItem_OuterWallCenterLineLength",              // 13
    L"CalcItem_InnerWallCenterLineLength",              // 14
    L"CalcItem_InnerWallNetEdgeLength",                 // 15
    L"CalcItem_InnerWallOpeningArea",                   // 16
    L"CalcItem_InnerWallOpeningGirth",                  // 17
    L"CalcItem_OuterWallOpeningArea",                   // 18
    L"CalcItem_OuterWallOpeningGirth",                  // 19
    L"CalcItem_OuterWallWindowArea",                    // 20
    L"CalcItem_OuterWallWindowGirth",                   // 21
    L"CalcItem_OuterWallDoorArea",                      // 22
    L"CalcItem_OuterWallDoorSideLength",                // 23
    L"CalcItem_InnerWallWindowArea",                    // 24
    L"CalcItem_InnerWallWindowGirth",                   // 25
    L"CalcItem_InnerWallDoorArea",                      // 26
    L"CalcItem_InnerWallDoorSideLength",                // 27
    L"CalcItem_InfillWallGirth",                        // 28
    L"CalcItem_SiteLeveling",                           // 29
    L"CalcItem_OuterConcreteWallCenterLineLength",      // 30
    L"CalcItem_OuterBrickWallCenterLineLength",         // 31
    L"CalcItem_InnerConcreteWallCenterLineLength",      // 32
    L"CalcItem_InnerBrickWallCenterLineLength",         // 33
    L"CalcItem_InnerConcreteWallNetEdgeLength",         // 34
    L"CalcItem_InnerBrickWallNetEdgeLength",            // 35
};
static_assert(std::size(kOperations) == kLastCalcItem - kFirstCalcItem + 1);

constexpr int kExcavation[] = {10405, 10705, 11305, 50105, 50206, 50305, 50405,
                               50505, 50705, 50804, 50905, 51103, 80807};
constexpr int kFoundation[] = {10401, 10407, 10701, 10707, 11301, 11307, 50101, 50107, 50201, 50301,
                               50307, 50401, 50407, 50701, 50708, 50801, 50907, 51101, 80801};
constexpr int kCushion[] = {10403, 10703, 11303, 50103, 50202, 50303, 50403, 50703, 50803, 51103, 80803};

// False when calitemid has fewer than two characters to read.
bool ResultCode(int comType, const CString& calitemid, int& code) {
  if (calitemid.GetLength() < 2) return false;
  code = comType * 100 + _wtoi(calitemid.Left(2));
  return true;
}

template <std::size_t N>
bool Contains(const int (&set)[N], int code) {
  return std::find(std::begin(set), std::end(set), code) != std::end(set);
}

}  // namespace

bool IsPredefinedCalcItem(int item) { return item >= kFirstCalcItem && item <= kLastCalcItem; }

const wchar_t* CalcItemOperationName(int item) {
  return IsPredefinedCalcItem(item) ? kOperations[item - kFirstCalcItem] : L"";
}

int IsExcavationCalcItem(int& comType, const CString& calitemid) {
  int code = 0;
  return ResultCode(comType, calitemid, code) && Contains(kExcavation, code) ? 1 : 0;
}

int IsFoundationCalcItem(int& comType, const CString& calitemid) {
  int code = 0;
  return ResultCode(comType, calitemid, code) && Contains(kFoundation, code) ? 1 : 0;
}

int IsFoundationOrCushionCalcItem(int& comType, const CString& calitemid) {
  int code = 0;
  return ResultCode(comType, calitemid, code) && (Contains(kFoundation, code) || Contains(kCushion, code)) ? 1 : 0;
}

}  // namespace otheritems
