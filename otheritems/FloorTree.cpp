#include "otheritems/FloorTree.h"

namespace otheritems {

std::vector<FloorTreeItem> BuildFloorTree(const std::vector<FloorEntry>& floors) {
  std::vector<FloorTreeItem> items;
  for (const FloorEntry& f : floors) {
    FloorTreeItem item;
    item.text.Format(L"%10s层", f.name);
    item.floorId = f.id;
    items.push_back(std::move(item));
  }
  return items;
}

int CaretItemOf(const std::vector<FloorTreeItem>& items, int currentFloorId) {
  for (std::size_t i = 0; i < items.size(); ++i)
    if (items[i].floorId == currentFloorId) return static_cast<int>(i);
  return -1;
}

CString FloorCaption(const FloorTreeItem& item) {
  CString caption = item.text;
  return caption.Trim();
}

}  // namespace otheritems
