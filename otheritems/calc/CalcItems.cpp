/*
 * Runs one predefined item on one row: the item number picks the calculation, which writes
 * formula, quantity, unit and name through a shared writer. The row's earlier texts are kept
 * during the run and put back if an exception escapes, so a failure does not leave it half
 * written. An item that stops by itself returns false without that restore, so it has to stop
 * before its first write.
 */
#include "otheritems/calc/CalcItems.h"

#include <exception>

#include "otheritems/CalcItemTable.h"
#include "otheritems/OperateVariable.h"
#include "platform/text/encoding.h"
#include "suite/qzprojdb/CProject_EditOtherItemTable.h"

namespace otheritems {
namespace {
using F = CProject_EditOtherItemTable::CFieldInfo;
// The fields WriteRow sets. Run saves and restores exactly these, so a field added there must be
// added here too.
constexpr const wchar_t* kWrittenFields[] = {F::transformula, F::quantity, F::unit, F::dename};
}  // namespace

void CalcItems::WriteRow(int row, const CString& formula, const CString& quantity, const wchar_t* unit,
                         const wchar_t* name) {
  rows_.SetAsString(F::transformula, row, formula);
  rows_.SetAsString(F::quantity, row, quantity);
  rows_.SetAsString(F::unit, row, unit);
  rows_.SetAsString(F::dename, row, name);
}

// The formula keeps the plain "%f" text, 12.5 becoming "12.500000", and the quantity is formatted
// from that same text.
void CalcItems::WriteValue(int row, double value, const wchar_t* unit, const wchar_t* name) {
  CString text;
  text.Format(L"%f", value);
  WriteRow(row, text, COperateVariable::Instance()->FormatQuantity(text), unit, name);
}

bool CalcItems::Run(int item, int row) {
  // Checked before any cell is read; rows count from 1, so row 0 is refused as well.
  if (!IsPredefinedCalcItem(item) || row < 1 || row > rows_.GetRowCount()) return false;
  // What the row held, for a failure half-way through.
  CString before[std::size(kWrittenFields)];
  for (std::size_t i = 0; i < std::size(kWrittenFields); ++i) before[i] = rows_.GetAsString(kWrittenFields[i], row);
  CString failure;
  try {
    return RunItem(item, row);
  } catch (const std::exception& e) {
    failure = CString(qzplat::Utf8ToWide(e.what()).c_str());
  } catch (...) {
    failure = L"未知错误";
  }
  // Done before the message is shown, so the row already has its old texts while the box is open.
  for (std::size_t i = 0; i < std::size(kWrittenFields); ++i) rows_.SetAsString(kWrittenFields[i], row, before[i]);
  CString message;
  message.Format(L"计算项目 %d 出错: %s", item, failure.GetString());
  host_.ShowMessage(message);
  return false;
}

bool CalcItems::RunItem(int item, int row) {
  switch (item) {
    case 2: return CalcItem_MainBuildingArea(row);
    case 3: return CalcItem_BalconyBuildingArea(row);
    case 4: return CalcItem_SiteLevelingExt2m(row);
    case 5: return CalcItem_SiteLevelingByArea(row);
    case 6: return CalcItem_TotalExcavation(row);
    case 7: return CalcItem_FoundationBackfill(row, true);
    case 8: return CalcItem_FoundationBackfill(row, false);
    case 9: return CalcItem_RoomBackfill(row);
    case 10: return CalcItem_SurplusSoil(row, true);
    case 11: return CalcItem_SurplusSoil(row, false);
    case 12: return CalcItem_OuterWallOutlineLength(row);
    // Items that share a method pass their number along so that it can tell the variants apart.
    case 13:
    case 14:
    case 30:
    case 31:
    case 32:
    case 33: return CalcItem_WallCenterLineLength(row, item);
    case 15:
    case 34:
    case 35: return CalcItem_WallNetEdgeLength(row, item);
    case 28: return CalcItem_InfillWallGirth(row);
    case 29: return CalcItem_SiteLeveling(row);
    default: return CalcItem_Opening(row, item);  // 16 .. 27
  }
}

}  // namespace otheritems
