// Items 6 to 11: excavation, backfill and surplus soil from the project's
// results, the basement volume and the room backfill.
#include "common/DocResourceScope.h"
#include "otheritems/OperateVariable.h"
#include "otheritems/calc/CalcItems.h"
#include "otheritems/calc/EarthworkSums.h"
#include "platform/text/crt.h"
#include "suite/qzarxcore/QzClsCad.h"
#include "suite/qzprojdb/CAccessProject_FloorTable.h"
#include "suite/qzprojdb/CProjectFloorOpr.h"
#include "suite/qzprojdb/CProjectInfoOpr.h"
#include "suite/qzwallmodel/WallExport.h"

namespace otheritems {

// A quota project (bill mode 0) gets consumption results without a prompt. In a bill project the
// user chooses, and a cancel comes back as its own value, which callers must filter out before
// calling a _Mode method.
int CalcItems::SelectResultMode() {
  if (host_.BillMode() == 0) return kConsumptionResults;
  CDocResourceScope resources;
  // Bill quantities are the preset handed to the prompt.
  int billFlag = 1;
  if (!host_.AskBillQuantities(billFlag)) return kResultModeCancelled;
  return billFlag ? kBillResults : kConsumptionResults;
}

double CalcItems::GetExcavationVolume(int mode) { return SumProjectResults(mode, ResultSet::Excavation); }
double CalcItems::GetFoundationVolume(int mode) { return SumProjectResults(mode, ResultSet::Foundation); }
// Foundation and cushion together, for the items that deduct the cushion; GetFoundationVolume
// leaves the cushion out.
double CalcItems::GetFoundationCushionVolume(int mode) { return SumProjectResults(mode, ResultSet::FoundationOrCushion); }

std::optional<double> CalcItems::GetBasementVolume(bool cushionDeducted) {
  CUIntArray floors;
  CProjectFloorOpr::GetUnderFloors(floors);
  // A project without underground floors skips the loop and gives 0, a valid volume and not the
  // empty result that stands for a missing area.
  double volume = 0.0;
  for (int i = 0; i < floors.GetSize(); ++i) {
    const int id = static_cast<int>(floors[i]);
    CString main, name, height, balcony;
    CProjectFloorOpr::GetZtjzmj(id, main);
    CProjectFloorOpr::GetFloorLCMC(id, name);
    // The first floor that lacks its area ends the whole sum, so at most one message appears.
    // Where the cushion is not deducted, a stored "0" passes and that floor adds only its balcony
    // area.
    if (main.IsEmpty() || (cushionDeducted && main == L"0")) {
      host_.ShowMessage(name + L"层" + L"没有生成建筑面积!");
      return std::nullopt;
    }
    CProjectFloorOpr::GetFloorCg(id, height);
    // Floor heights are stored in millimetres: "3000" gives 3.0 m.
    double metres = _wtof(height) / 1000.0;
    // Only the floor named "-1" is corrected by the ground figure, which is added with its sign:
    // 3.0 m and "-0.3" give 2.7 m.
    if (name == L"-1") {
      CString ground;
      CProjectInfoOpr::GetProjectSWSJDPBG(ground);
      metres += _wtof(ground);
    }
    CProjectFloorOpr::GetYtjzmj(id, balcony);
    // With 100 m2 of main area, 5 m2 of balcony and 2.7 m this adds 105 * 2.7 = 283.5 m3. An empty
    // balcony text converts to 0.
    volume += (_wtof(main) + _wtof(balcony)) * metres;
  }
  return volume;
}

std::optional<CalcItems::Backfill> CalcItems::GetFoundationBackfill(int mode, bool cushionDeducted) {
  // Comes first because it is the one step that can fail; the result sums are then not read for
  // nothing.
  const std::optional<double> basement = GetBasementVolume(cushionDeducted);
  if (!basement) return std::nullopt;
  Backfill b;
  b.basement = *basement;
  b.excavation = GetExcavationVolume(mode);
  b.foundation = cushionDeducted ? GetFoundationCushionVolume(mode) : GetFoundationVolume(mode);
  // Excavation 500, foundation 80 and basement 283.5 leave 136.5 m3. The result is not held at 0,
  // so it turns negative when the deductions exceed the excavation.
  b.value = b.excavation - b.foundation - b.basement;
  return b;
}

std::optional<CalcItems::RoomBackfill> CalcItems::GetRoomBackfillVolume() {
  RoomBackfill room;
  CUIntArray under;
  CProjectFloorOpr::GetUnderFloors(under);
  // The first floor above ground, in a project without a basement.
  if (CAccessProject_FloorTable().GetFloorShowID(host_.CurrentFloorId()) != 1 || !under.IsEmpty()) return room;
  double thickness = 0.0;
  {
    // Ends with the prompt, before the document lock below is taken.
    CDocResourceScope resources;
    if (!host_.AskNumber(L"回填土厚度", L"回填土厚度", L"mm", thickness)) return std::nullopt;
  }
  QzCls::cad::CDocLock lock;
  CArray<CGeArea> rooms;
  WallExport::GetNBXArea(rooms);
  for (int i = 0; i < rooms.GetSize(); ++i) room.area += rooms[i].GetArea();
  room.applies = true;
  // The room areas are summed in mm2 and the thickness is typed in mm. 50,000,000 mm2 is 50 m2 and
  // 200 mm is 0.2 m, giving 10 m3.
  room.area /= 1000000.0;
  room.thickness = thickness / 1000.0;
  room.volume = room.area * room.thickness;
  return room;
}

bool CalcItems::CalcItem_TotalExcavation(int row) {
  const int mode = SelectResultMode();
  // A cancel keeps the row as it was.
  return mode != kResultModeCancelled && CalcItem_TotalExcavation_Mode(row, mode);
}

// Takes the mode as given, so a cancel must already have been dealt with by the caller.
bool CalcItems::CalcItem_TotalExcavation_Mode(int row, int mode) {
  if (!host_.CheckFloorOpen()) return false;
  QzCls::cad::CDocLock lock;
  WriteValue(row, GetExcavationVolume(mode), L"m3", L"总挖土方");
  return true;
}

bool CalcItems::CalcItem_FoundationBackfill(int row, bool cushionDeducted) {
  const int mode = SelectResultMode();
  return mode != kResultModeCancelled && CalcItem_FoundationBackfill_Mode(row, mode, cushionDeducted);
}

bool CalcItems::CalcItem_FoundationBackfill_Mode(int row, int mode, bool cushionDeducted) {
  // When a basement floor lacks its area the message has already been shown, so the row is just
  // left alone.
  const std::optional<Backfill> b = GetFoundationBackfill(mode, cushionDeducted);
  if (!b) return false;
  CString formula, value;
  // The formula is labelled text for the reader, each figure in parentheses after its name. The
  // quantity comes from the computed value, not from evaluating this text.
  formula.Format(L"总挖土方(%f) - 基础构件总体积(%f) - 地下室埋设体积(%f)", b->excavation, b->foundation, b->basement);
  value.Format(L"%f", b->value);
  WriteRow(row, formula, COperateVariable::Instance()->FormatQuantity(value), L"m3",
           cushionDeducted ? L"总基础回填土(扣垫层)" : L"总基础回填土(不扣垫层)");
  return true;
}

bool CalcItems::CalcItem_RoomBackfill(int row) {
  const std::optional<RoomBackfill> room = GetRoomBackfillVolume();
  if (!room) return false;
  // Not applicable is still a result: formula and quantity are written from a blank and the method
  // returns true. Only a cancelled prompt leaves the row untouched.
  if (!room->applies) {
    WriteRow(row, L" ", COperateVariable::Instance()->FormatQuantity(L" "), L"m3", L"总房心回填土");
    return true;
  }
  CString formula, value;
  formula.Format(L"房间总面积(%.3f)*房心回填土厚(%.3f)", room->area, room->thickness);
  // Rounded to three decimals before formatting, while the other earthwork items pass on "%f".
  value.Format(L"%.3f", room->volume);
  WriteRow(row, formula, COperateVariable::Instance()->FormatQuantity(value), L"m3", L"总房心回填土");
  return true;
}

bool CalcItems::CalcItem_SurplusSoil(int row, bool cushionDeducted) {
  const int mode = SelectResultMode();
  return mode != kResultModeCancelled && CalcItem_SurplusSoil_Mode(row, mode, cushionDeducted);
}

bool CalcItems::CalcItem_SurplusSoil_Mode(int row, int mode, bool cushionDeducted) {
  // Uses the same mode as the backfill below; mixing bill and consumption results would make the
  // difference meaningless.
  const double excavation = GetExcavationVolume(mode);
  // Without the basement's building area there is no backfill to take off:
  // the row keeps its value rather than an overstated surplus.
  const std::optional<Backfill> b = GetFoundationBackfill(mode, cushionDeducted);
  if (!b) return false;
  // Asked only after the basement check has passed, so the user does not type a thickness for a
  // calculation that cannot finish. Where room backfill does not apply, its volume is 0 and takes
  // nothing off.
  const std::optional<RoomBackfill> room = GetRoomBackfillVolume();
  if (!room) return false;
  CString formula, value;
  formula.Format(cushionDeducted ? L"总挖土方(%.3f) - 总基础回填土(扣垫层)(%.3f) - 总房心回填土(%.3f)"
                                 : L"总挖土方(%.3f) - 总基础回填土(不扣垫层)(%.3f) - 总房心回填土(%.3f)",
                 excavation, b->value, room->volume);
  // Excavation 500, backfill 136.5 and room backfill 10 leave 353.5 m3. The unrounded figures are
  // used here, so the quantity can differ slightly from what the three-decimal formula adds up to.
  value.Format(L"%f", excavation - b->value - room->volume);
  WriteRow(row, formula, COperateVariable::Instance()->FormatQuantity(value), L"m3",
           cushionDeducted ? L"余土(扣垫层)" : L"余土(不扣垫层)");
  return true;
}

}  // namespace otheritems
