// Docking the result window as a strip at the bottom-left corner of the
// drawing view, and undocking it, as arithmetic on rectangles.
#pragma once
#include "platform/mfc/afx_types.h"

struct CloudDockLayout {
  CRect window;       // screen coordinates
  CPoint dockButton;  // the buttons' new places in the window's client area
  CPoint undockButton;
  CPoint closeButton;
};

// view: the drawing view on the screen; dock, undock, close: the three
// buttons in the window's client coordinates. The strip is as wide as the
// buttons from the dock button to the close button plus 60 (the logo at the
// left) and as high as the dock button.
CloudDockLayout ComputeCloudDock(const CRect& view, const CRect& dock, const CRect& undock, const CRect& close);

// A button's place when undocked: its saved screen rectangle less the saved
// window's top-left corner.
CPoint CloudUndockedPlace(const CRect& savedWindow, const CRect& savedButton);
