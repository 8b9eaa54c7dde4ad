/*
 * Lines the three buttons up after a 60 wide margin for docking, and gets their undocked places
 * back by subtraction.
 */
#include "modelcheck/ui/CloudResultDock.h"

CloudDockLayout ComputeCloudDock(const CRect& view, const CRect& dock, const CRect& undock, const CRect& close) {
  CloudDockLayout layout;
  // Three buttons 40 wide, side by side from 100 to 220, give w = 220 - 100 + 60 = 180 and places
  // 60, 100 and 140.
  const int w = close.right - dock.left + 60;
  const int h = dock.bottom - dock.top;
  layout.window = CRect(view.left, view.bottom - h, view.left + w, view.bottom);
  const int dockWidth = dock.right - dock.left;
  const int undockWidth = undock.right - undock.left;
  layout.dockButton = CPoint(60, 0);
  layout.undockButton = CPoint(dockWidth + 60, 0);
  layout.closeButton = CPoint(dockWidth + undockWidth + 60, 0);
  return layout;
}

CPoint CloudUndockedPlace(const CRect& savedWindow, const CRect& savedButton) {
  return CPoint(savedButton.left - savedWindow.left, savedButton.top - savedWindow.top);
}
