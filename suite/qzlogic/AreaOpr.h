// Projections of segments onto one another.
#pragma once
#include "suite/qzcadcore/CGeBorder.h"

class AreaOpr {
 public:
  // The part of border that other covers when other is projected square
  // onto border's carrying line, in border's direction; a null result when
  // they do not overlap along it (or either is null or an arc). 1 when the
  // result is not null. mode 0 is the only one.
  static int ProjectBorder(const CGeBorder& border, const CGeBorder& other, CGeBorder& result, int mode);
};
