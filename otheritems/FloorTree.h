// The items of the editor's floor tree: one per floor, "%10s层" of its name
// (right-aligned in ten characters), with the floor id as item data.
#pragma once
#include <vector>

#include "otheritems/OtherItemProject.h"

namespace otheritems {

struct FloorTreeItem {
  CString text;
  int floorId = 0;
};

std::vector<FloorTreeItem> BuildFloorTree(const std::vector<FloorEntry>& floors);
// The item of the drawing's current floor; -1 when that floor is not in the tree.
int CaretItemOf(const std::vector<FloorTreeItem>& items, int currentFloorId);
// The caption of the grids' frame: the item's text without the padding.
CString FloorCaption(const FloorTreeItem& item);

}  // namespace otheritems
