// Where the other-items editor's controls stand for a client size: the
// floor tree on the left, the row buttons over the main grid, the sub-items
// below it and save, print and exit in the bottom right corner.
#pragma once
#include <vector>

namespace otheritems {

struct ControlPlacement {
  int id = 0;
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

// The placements in pixels of the client area cx by cy; the bill-mode hint
// (static 285) is placed in both modes and shown only in bill mode.
std::vector<ControlPlacement> EditorLayout(int cx, int cy);

// The bill-mode hint under the sub-items.
inline constexpr int kBillHintId = 285;

}  // namespace otheritems
