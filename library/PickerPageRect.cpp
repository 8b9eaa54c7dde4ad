#include "library/PickerPageRect.h"

#include <algorithm>

namespace library {

PageRect PickerPageRect(const CRect& tab) {
  PageRect page;
  page.x = tab.left + 10;
  page.y = tab.top + 35;
  page.cx = std::max(0, tab.Width() - 20);
  page.cy = std::max(0, tab.Height() - 50);
  return page;
}

}  // namespace library
