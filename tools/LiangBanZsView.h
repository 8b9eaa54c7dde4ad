// What the beam/slab conversion view shows, without its window: the
// conversion rows of one floor, labelled with their converted slab
// thickness, and the four values of one row, each stored value cut to an
// integer, converted to the unit shown and written with three decimals.
#pragma once
#include <vector>

#include "platform/text/cstring.h"
#include "suite/qztables/NDataModelDataSet.h"

struct LiangBanZsItem {
  CString label;  // the converted slab thickness
  CString code;   // the row id
};

struct LiangBanZsValues {
  CString beamVolume, slabVolume, slabArea, thickness;
};

namespace liangbanzs {

// A stored value as shown.
CString Shown(double stored);
// The rows of the floor, in row order.
std::vector<LiangBanZsItem> FloorItems(const NDataModelDataSet& rows, int floorId);
// The first row of the floor with the id: true and its values.
bool RowValues(const NDataModelDataSet& rows, int floorId, int rowId, LiangBanZsValues& values);

}  // namespace liangbanzs
