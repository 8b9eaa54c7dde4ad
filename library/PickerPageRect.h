// Where the library picker puts its pages: over the tab control's display
// area, 10 in from its left and right edges, 35 below its top (under the
// row of tabs) and 15 above its bottom. The tab's rectangle is taken in the
// picker's client coordinates, the pages' own, so the pages land in the
// same place wherever the picker stands on the screen.
#pragma once
#include "platform/mfc/afx_types.h"

namespace library {

struct PageRect {
  int x = 0;
  int y = 0;
  int cx = 0;
  int cy = 0;
};

// tab: the tab control's rectangle in the picker's client coordinates.
// A tab too small for the margins gives an empty page, never a negative size.
PageRect PickerPageRect(const CRect& tab);

}  // namespace library
