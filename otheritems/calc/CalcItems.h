// The 34 predefined calculation items of the other-items table (2 to 35),
// without a window: each fills the formula, quantity, unit and name of one
// row of the editor's rows from the open floor's drawing, the project's
// results or the floor data.
//
// Where an item does not finish (the floor is not open, a prompt is
// cancelled, an underground floor has no building area, the suite fails)
// the row keeps what it held: a cancelled re-computation never wipes a
// value. A failure of the suite reaches the user as a message.
#pragma once
#include <optional>

#include "otheritems/calc/CalcItemHost.h"
#include "platform/acad/db/object_id.h"
#include "suite/qztables/NDataModelDataSet.h"

namespace otheritems {

// ResultQuantityMode: which results the earthwork items read.
enum ResultQuantityMode { kConsumptionResults = 0, kBillResults = 1, kResultModeCancelled = 2 };

class CalcItems {
 public:
  CalcItems(CalcItemHost& host, NDataModelDataSet& rows) : host_(host), rows_(rows) {}

  // Computes item (2 .. 35) into the 1-based row; other numbers do
  // nothing. Gives true when the row was written.
  bool Run(int item, int row);

  // Building and site areas.
  bool CalcItem_MainBuildingArea(int row);
  bool CalcItem_BalconyBuildingArea(int row);
  bool CalcItem_SiteLevelingExt2m(int row);
  bool CalcItem_SiteLevelingByArea(int row);
  bool CalcItem_SiteLeveling(int row);

  // Earthwork.
  int SelectResultMode();
  bool CalcItem_TotalExcavation(int row);
  bool CalcItem_TotalExcavation_Mode(int row, int mode);
  bool CalcItem_FoundationBackfill(int row, bool cushionDeducted);
  bool CalcItem_FoundationBackfill_Mode(int row, int mode, bool cushionDeducted);
  bool CalcItem_RoomBackfill(int row);
  bool CalcItem_SurplusSoil(int row, bool cushionDeducted);
  bool CalcItem_SurplusSoil_Mode(int row, int mode, bool cushionDeducted);
  // Sums of the result table (m3) for mode 0 or 1.
  double GetExcavationVolume(int mode);
  double GetFoundationVolume(int mode);
  double GetFoundationCushionVolume(int mode);
  // The volume of the underground floors (m3); nothing, after the message
  // "<name>层没有生成建筑面积!", when a floor lacks its building area (for
  // the cushion-deducted backfill a stored "0" counts as lacking).
  std::optional<double> GetBasementVolume(bool cushionDeducted);
  // Excavation - foundation (with or without cushion) - basement volume.
  struct Backfill {
    double excavation = 0, foundation = 0, basement = 0, value = 0;
  };
  std::optional<Backfill> GetFoundationBackfill(int mode, bool cushionDeducted);
  // The room backfill: 0 with no prompt unless the open floor is the first
  // floor above ground and the project has no underground floor; nothing
  // when the thickness prompt is cancelled.
  struct RoomBackfill {
    bool applies = false;
    double area = 0, thickness = 0, volume = 0;  // m2, m, m3
  };
  std::optional<RoomBackfill> GetRoomBackfillVolume();

  // Wall lengths.
  bool CalcItem_OuterWallOutlineLength(int row);
  bool CalcItem_WallCenterLineLength(int row, int item);
  bool CalcItem_WallNetEdgeLength(int row, int item);
  bool CalcItem_InfillWallGirth(int row);

  // Openings.
  bool CalcItem_Opening(int row, int item);

 private:
  // Writes "%f" of value, its formatted quantity, the unit and the name.
  void WriteValue(int row, double value, const wchar_t* unit, const wchar_t* name);
  void WriteRow(int row, const CString& formula, const CString& quantity, const wchar_t* unit, const wchar_t* name);
  bool RunItem(int item, int row);

  CalcItemHost& host_;
  NDataModelDataSet& rows_;
};

// The walls of the working drawing (every CQzAcWall, in drawing order) and
// those whose component type is one of types.
AcDbObjectIdArray WallsOfDrawing();
AcDbObjectIdArray WallsOfTypes(const AcDbObjectIdArray& walls, std::initializer_list<int> types);

}  // namespace otheritems
