/*
 * Decides whether two entities lie at the same height. Each load call clears its value, reads it
 * anew and records whether the read worked, so both must come before IsSame and one comparer can
 * serve pair after pair. The area comparer reads a top per entity, while the other two go through
 * ReadBottomTop.
 */
#include "legality/GjBgCmp.h"

#include <cmath>

#include "suite/qzlogic/BGOpr.h"

// The bound is strict: 100 and 104.9 are the same, 100 and 105 are not.
bool QzSameBG(double a, double b) { return std::fabs(a - b) < 5.0; }
bool QzRangesOverlap(double b1, double t1, double b2, double t2) { return b1 < t2 && b2 < t1; }

int CAraeGjBgCmp::LoadFirst(const AcDbObjectId& id) {
  first_ = 0.0;
  const int r = BGOpr::GetDingBG(id, first_, 0);
  firstRead_ = r != 0;
  return r;
}

int CAraeGjBgCmp::LoadSecond(const AcDbObjectId& id) {
  second_ = 0.0;
  const int r = BGOpr::GetDingBG(id, second_, 0);
  secondRead_ = r != 0;
  return r;
}

BOOL CAraeGjBgCmp::IsSame() { return firstRead_ && secondRead_ && QzSameBG(first_, second_); }

int CDotGjBgCmp::ReadBottomTop(const AcDbObjectId& id, double& bottom, double& top) {
  boost::shared_ptr<CEntBG> bg;
  if (!BGOpr::GetEntBG(id, bg) || !bg) return 0;
  bg->GetBG(top, CEntBG::BG_DING, 0);
  bg->GetBG(bottom, CEntBG::BG_DI, 0);
  return 1;
}

int CDotGjBgCmp::LoadFirst(const AcDbObjectId& id) {
  first_ = 0.0;
  double top = 0.0;
  firstRead_ = ReadBottomTop(id, first_, top) != 0;
  return firstRead_ ? 1 : 0;
}

int CDotGjBgCmp::LoadSecond(const AcDbObjectId& id) {
  second_ = 0.0;
  double top = 0.0;
  secondRead_ = ReadBottomTop(id, second_, top) != 0;
  return secondRead_ ? 1 : 0;
}

BOOL CDotGjBgCmp::IsSame() { return firstRead_ && secondRead_ && QzSameBG(first_, second_); }

int CPoleBgCmp::LoadFirst(const AcDbObjectId& id) {
  first_ = firstTop_ = 0.0;
  firstRead_ = ReadBottomTop(id, first_, firstTop_) != 0;
  return firstRead_ ? 1 : 0;
}

int CPoleBgCmp::LoadSecond(const AcDbObjectId& id) {
  second_ = secondTop_ = 0.0;
  secondRead_ = ReadBottomTop(id, second_, secondTop_) != 0;
  return secondRead_ ? 1 : 0;
}

BOOL CPoleBgCmp::IsSame() {
  if (!firstRead_ || !secondRead_) return FALSE;
  // Bottoms 0 and 1000 fail the first test, but with tops 3000 and 4000 the ranges overlap, as 0 <
  // 4000 and 1000 < 3000.
  return QzSameBG(first_, second_) || QzRangesOverlap(first_, firstTop_, second_, secondTop_);
}
