/*
 * Turns stored beam/slab conversion rows into display text: a labelled item list for one floor and
 * the four values of a chosen row. Both go through Shown, which cuts, converts and formats one
 * number. The code of a list item is the row id that RowValues looks up.
 */
#include "tools/LiangBanZsView.h"

#include <cmath>
#include <limits>

#include "suite/qzprojdb/CAccessProject_LiangBanZsTable.h"
#include "suite/qzshared/text/qzmfc_number.h"

using F = CProject_LiangBanZsTable::CFieldInfo;

namespace liangbanzs {

namespace {

// The stored value cut to an integer, as the conversion takes it; values
// beyond the integers are held at their ends.
int Cut(double stored) {
  // NaN fails these comparisons, so it must be caught before them; the final cast is undefined
  // outside the int range. Within it the cut is toward zero: 120.9 gives 120 and -3.7 gives -3.
  if (std::isnan(stored)) return 0;
  if (stored >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
  if (stored <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
  return static_cast<int>(stored);
}

}  // namespace

CString Shown(double stored) {
  return QzMfc::Fun::DoubleToString(CAccessProject_LiangBanZsTable::Trans2OutInfo(Cut(stored)), 3);
}

std::vector<LiangBanZsItem> FloorItems(const NDataModelDataSet& rows, int floorId) {
  std::vector<LiangBanZsItem> items;
  // Data set rows are numbered from 1 up to and including GetRowCount.
  for (int r = 1; r <= rows.GetRowCount(); ++r) {
    if (rows.GetAsInteger(F::floorid, r) != floorId) continue;
    CString code;
    code.Format(L"%d", rows.GetAsInteger(F::id, r));
    items.push_back({Shown(rows.GetAsFloat(F::banhd, r)), code});
  }
  return items;
}

bool RowValues(const NDataModelDataSet& rows, int floorId, int rowId, LiangBanZsValues& values) {
  for (int r = 1; r <= rows.GetRowCount(); ++r) {
    if (rows.GetAsInteger(F::floorid, r) != floorId || rows.GetAsInteger(F::id, r) != rowId) continue;
    values.beamVolume = Shown(rows.GetAsInteger(F::liangvolume, r));
    values.slabVolume = Shown(rows.GetAsFloat(F::banvolume, r));
    values.slabArea = Shown(rows.GetAsFloat(F::banarea, r));
    values.thickness = Shown(rows.GetAsFloat(F::banhd, r));
    return true;
  }
  // Without a matching row, values keeps its former content.
  return false;
}

}  // namespace liangbanzs
