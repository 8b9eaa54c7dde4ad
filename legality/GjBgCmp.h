// Elevation comparers of the duplicate check: after two components of one
// kind were found to overlap in plan, they are the same height when
//   CAraeGjBgCmp (area components): tops differ by less than 5;
//   CDotGjBgCmp (point components): bottoms differ by less than 5;
//   CPoleBgCmp (columns): bottoms differ by less than 5, or the height
//   ranges overlap (strictly: touching ranges do not).
// A value that could not be read is never the same as anything: a pair
// with a failed read is not a duplicate.
#pragma once
#include "platform/acad/db/object_id.h"
#include "platform/win/windef.h"

class CGjOp;

class CGjBgCmp {
 public:
  virtual ~CGjBgCmp() = default;
  void SetContext(CGjOp* op) { op_ = op; }
  virtual int LoadFirst(const AcDbObjectId& id) = 0;
  virtual int LoadSecond(const AcDbObjectId& id) = 0;
  virtual BOOL IsSame() = 0;

 protected:
  CGjOp* op_ = nullptr;
  double first_ = 0.0;
  double second_ = 0.0;
  bool firstRead_ = false;
  bool secondRead_ = false;
};

class CAraeGjBgCmp : public CGjBgCmp {
 public:
  int LoadFirst(const AcDbObjectId& id) override;
  int LoadSecond(const AcDbObjectId& id) override;
  BOOL IsSame() override;
};

class CDotGjBgCmp : public CGjBgCmp {
 public:
  int LoadFirst(const AcDbObjectId& id) override;
  int LoadSecond(const AcDbObjectId& id) override;
  BOOL IsSame() override;

 protected:
  // 1 with the bottom and top of the entity's elevation object.
  static int ReadBottomTop(const AcDbObjectId& id, double& bottom, double& top);
};

class CPoleBgCmp : public CDotGjBgCmp {
 public:
  int LoadFirst(const AcDbObjectId& id) override;
  int LoadSecond(const AcDbObjectId& id) override;
  BOOL IsSame() override;

 private:
  double firstTop_ = 0.0;
  double secondTop_ = 0.0;
};

// The same tests on plain values, for the comparers and their tests.
bool QzSameBG(double a, double b);
bool QzRangesOverlap(double b1, double t1, double b2, double t2);
