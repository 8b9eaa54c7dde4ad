/*
 * Returns an entity's top elevation first, then its bottom; failure leaves both outputs untouched.
 */
#include "suite/qzlogic/CFastBG.h"

#include "suite/qzlogic/BGOpr.h"

int CFastBG::GetBG(const AcDbObjectId& id, double& first, double& second) const {
  double bottom = 0, top = 0;
  if (!BGOpr::GetBottomTop(id, bottom, top)) return 0;
  first = top;
  second = bottom;
  return 1;
}
