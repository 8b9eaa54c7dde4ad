// A scope of the logic kernel during which wall decorations show their
// names in selections. This host draws no decoration names, so the scope
// only marks the span.
#pragma once

class CWallDeNameShow {
 public:
  CWallDeNameShow() = default;
  CWallDeNameShow(const CWallDeNameShow&) = delete;
  CWallDeNameShow& operator=(const CWallDeNameShow&) = delete;
};
