// The block preview's view: from the active view's direction and twist to
// the field, the eye and the zoom box; invalid extents framed as a box of 100.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/acad/db/viewport_table.h"
#include "tools/PreviewView.h"

namespace {

// Checks the numbers of a block preview's view without drawing one. Two corners of an extents box,
// a view direction and a twist go into ComputePreviewView, and the tests read centre, eye, up
// vector, field size and zoom box from the result. Corners in the wrong order take the fallback
// path, whose result is also rendered as text by DescribePreview. The last test covers where
// direction and twist come from: GetActiveViewParams, run against databases built in memory.
constexpr double kPi = 3.14159265358979323846;

void ExpectPoint(const AcGePoint3d& p, double x, double y, double z) {
  EXPECT_NEAR(p.x, x, 1e-9);
  EXPECT_NEAR(p.y, y, 1e-9);
  EXPECT_NEAR(p.z, z, 1e-9);
}

TEST(PreviewViewTest, FromAboveTheFieldIsTheBoxTurnedOntoTheViewAxes) {
  // The direction has length 5, yet the eye lies 1 above the centre (1501 against 1500), so only
  // its direction counts, not its length.
  const blockgj::PreviewView v = blockgj::ComputePreviewView(AcGePoint3d(0, 0, 0), AcGePoint3d(12000, 6000, 3000),
                                                             AcGeVector3d(0, 0, 5), 0);
  EXPECT_FALSE(v.fallback);
  ExpectPoint(v.centre, 6000, 3000, 1500);
  ExpectPoint(v.eye, 6000, 3000, 1501);
  // y = the direction's perpendicular (0,1,0), x = d x y = (-1,0,0): the
  // view's x runs along world y, so the field is 6000 wide and 12000 high.
  EXPECT_NEAR(v.up.x, -1, 1e-12);
  EXPECT_NEAR(v.up.y, 0, 1e-12);
  EXPECT_NEAR(v.width, 6000, 1e-9);
  EXPECT_NEAR(v.height, 12000, 1e-9);
  // The view matrix turns about the box centre, which stays where it is.
  ASSERT_TRUE(v.zoomed);
  // Each box corner is turned by itself, so the results are not sorted into a minimum and a
  // maximum. The corner (0,0,0) lies (-6000,-3000) from the centre and turns to (-3000,6000),
  // which gives (3000,9000); zoomMin.y is therefore larger than zoomMax.y.
  ExpectPoint(v.zoomMin, 3000, 9000, 0);
  ExpectPoint(v.zoomMax, 9000, -3000, 3000);
}

TEST(PreviewViewTest, TheTwistTurnsTheUpVector) {
  const blockgj::PreviewView v = blockgj::ComputePreviewView(AcGePoint3d(0, 0, 0), AcGePoint3d(12000, 6000, 0),
                                                             AcGeVector3d(0, 0, 1), kPi / 2);
  // Without twist the up vector is (-1,0). A quarter turn takes it clockwise, seen from above, to
  // (0,1), so the field's width now follows world x.
  EXPECT_NEAR(v.up.x, 0, 1e-12);
  EXPECT_NEAR(v.up.y, 1, 1e-12);
  EXPECT_NEAR(v.width, 12000, 1e-9);
  EXPECT_NEAR(v.height, 6000, 1e-9);
}

TEST(PreviewViewTest, NoValidExtentsFrameTheBoxOf100AndNoZoom) {
  // The zero vector has no direction to normalise; it must give the same view as looking straight
  // down.
  for (const AcGeVector3d& dir : {AcGeVector3d(0, 0, 1), AcGeVector3d(0, 0, 0)}) {
    const blockgj::PreviewView v = blockgj::ComputePreviewView(AcGePoint3d(1e20, 1e20, 1e20),
                                                               AcGePoint3d(-1e20, -1e20, -1e20), dir, 0);
    EXPECT_TRUE(v.fallback);
    EXPECT_FALSE(v.zoomed);
    // The box of 100 runs from the origin to (100,100,100), hence the centre at 50, and the eye
    // again stands 1 away from it.
    ExpectPoint(v.centre, 50, 50, 50);
    EXPECT_NEAR(v.width, 100, 1e-9);
    EXPECT_NEAR(v.height, 100, 1e-9);
    ExpectPoint(v.eye, 50, 50, 51);
  }
  const CString text = blockgj::DescribePreview(L"空块", blockgj::ComputePreviewView(
      AcGePoint3d(1e20, 1e20, 1e20), AcGePoint3d(-1e20, -1e20, -1e20), AcGeVector3d(0, 0, 1), 0), 0);
  EXPECT_EQ(text.ToUtf8(), "空块: 0个对象, 目标(50,50,50) 视点(50,50,51) 上方(-1,0,0) 宽100 高100, 无有效范围");
}

TEST(PreviewViewTest, ActiveViewParamsComeFromTheActiveRecord) {
  // Values no view would give, so that a write by a failing call shows up.
  double h = -1, w = -1, twist = -1;
  AcGePoint3d target(7, 7, 7);
  AcGeVector3d dir(9, 9, 9);
  AcDbObjectId style;
  EXPECT_FALSE(GetActiveViewParams(nullptr, h, w, target, dir, twist, style, true));
  // The first argument false leaves out the default drawing contents, so there is no active
  // viewport record to read.
  AcDbDatabase empty(false, true);
  EXPECT_FALSE(GetActiveViewParams(&empty, h, w, target, dir, twist, style, true));
  EXPECT_EQ(h, -1) << "outputs stay as they were";
  AcDbDatabase db(true, true);
  {
    AcDbViewportTable* table = nullptr;
    ASSERT_EQ(db.getViewportTable(table, AcDb::kForRead), Acad::eOk);
    AcDbViewportTableRecord* active = nullptr;
    ASSERT_EQ(table->getAt(ACDB_ACTIVE_VIEWPORT, active, AcDb::kForWrite), Acad::eOk);
    // The record stays open for write after its table is closed; it has to be closed itself before
    // the database is read below.
    table->close();
    active->setTarget(AcGePoint3d(5, 6, 0));
    active->setViewDirection(AcGeVector3d(1, 1, 1));
    active->setViewTwist(0.25);
    active->setHeight(800);
    active->close();
  }
  // With the last argument false the target is the one stored in the record; with true it is
  // replaced, while the other values are still read from the record.
  ASSERT_TRUE(GetActiveViewParams(&db, h, w, target, dir, twist, style, false));
  EXPECT_EQ(h, 800);
  EXPECT_EQ(twist, 0.25);
  // The direction comes back as stored, (1,1,1), not scaled to length 1.
  EXPECT_EQ(dir.x, 1);
  ExpectPoint(target, 5, 6, 0);
  ASSERT_TRUE(GetActiveViewParams(&db, h, w, target, dir, twist, style, true));
  ExpectPoint(target, 0, 0, 0);  // VIEWCTR of the session
  EXPECT_TRUE(style.isNull());
}

}  // namespace
