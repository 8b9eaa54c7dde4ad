// The result window's decisions as plain functions: which findings can be
// located, the zoom window and its command text, whether the view zooms
// through the command line, and the docked strip's geometry.
#include <gtest/gtest.h>

#include <limits>

#include "modelcheck/ui/CloudResultDock.h"
#include "modelcheck/ui/CloudResultLocate.h"
#include "suite/qzshared/text/QzFormat.h"

namespace {

// Floor 3 is the current one in each case. The finding's floor is decided before its component:
// floor 2 asks for a switch and names the floor from the table as "1", while floor 9 isn't in the
// table and leaves the name blank. On the current floor, comId 0 still leaves nothing to locate.
TEST(LocateDecisionTest, FloorsAndComponents) {
  CMapA2BArray<int, CString> floors;
  floors.Add(2, L"1");
  floors.Add(3, L"2");
  const struct {
    int floor, comId;
    CloudLocateDecision::Kind kind;
    const wchar_t* message;
  } cases[] = {{kNoFloorId, 5, CloudLocateDecision::kNothing, L""},
               {2, 5, CloudLocateDecision::kOtherFloor, L"1层 非当前楼层，请切换为当前楼层"},
               {9, 5, CloudLocateDecision::kOtherFloor, L"层 非当前楼层，请切换为当前楼层"},
               {3, 0, CloudLocateDecision::kNothing, L""},
               {3, 5, CloudLocateDecision::kLocate, L""}};
  for (const auto& c : cases) {
    ComIdErrorInfo f;
    f.floorId = c.floor;
    f.comId = c.comId;
    const CloudLocateDecision d = DecideCloudLocate(f, 3, floors);
    EXPECT_EQ(d.kind, c.kind) << c.floor << " " << c.comId;
    EXPECT_EQ(d.message, c.message);
  }
}

TEST(ZoomTest, TwiceTheOutlineWithTheTopAt3000) {
  // The outline doubles about its centre: x 1000 to 1500 has centre 1250 and width 500, which
  // gives 750 to 1750. The lower z drops by half the height, 0 - 1500, while the upper z is the
  // fixed 3000.
  const auto w = CloudZoomWindow(AcDbExtents(AcGePoint3d(1000, 2000, 0), AcGePoint3d(1500, 2400, 3000)));
  ASSERT_TRUE(w);
  EXPECT_EQ(CloudZoomCommand(*w), L"zoom w 750,1800,-1500 1750,2600,3000");
  const auto flat = CloudZoomWindow(AcDbExtents(AcGePoint3d(-0.5, 0, 0), AcGePoint3d(0.5, 1.25, 0)));
  ASSERT_TRUE(flat);
  EXPECT_EQ(CloudZoomCommand(*flat), L"zoom w -1,-0.625,0 1,1.875,3000");
  // Empty or not finite extents give no zoom.
  EXPECT_FALSE(CloudZoomWindow(AcDbExtents()));
  const double inf = std::numeric_limits<double>::infinity();
  EXPECT_FALSE(CloudZoomWindow(AcDbExtents(AcGePoint3d(0, 0, 0), AcGePoint3d(inf, 1, 1))));
  EXPECT_FALSE(CloudZoomWindow(AcDbExtents(AcGePoint3d(-inf, 0, 0), AcGePoint3d(1, 1, 1))));
  // An outline above 3000 still gives a box.
  const auto high = CloudZoomWindow(AcDbExtents(AcGePoint3d(0, 0, 5000), AcGePoint3d(10, 10, 6000)));
  // Half the height below 5000 is 4500, which is already over the fixed top of 3000, so the
  // corners need ordering for the box to stay valid.
  ASSERT_TRUE(high);
  EXPECT_TRUE(high->isValid());
}

TEST(ZoomTest, NumbersInTheCLocale) {
  const struct {
    double v;
    const wchar_t* text;
  } cases[] = {{26000, L"26000"}, {-12.5, L"-12.5"}, {1.0 / 3, L"0.333333"}, {-0.0, L"0"}, {-1e-9, L"0"},
               {1e15, L"1000000000000000"}};
  // At most six decimals remain, with no trailing zeros, no exponent and no sign on a value that
  // rounds to zero. Any of these would change the command text.
  for (const auto& c : cases) EXPECT_EQ(QzFormat::ToCStr(c.v), c.text) << c.v;
}

TEST(ZoomTest, OnlyAHorizontalViewZoomsDirectly) {
  EXPECT_TRUE(CloudZoomByCommandLine(AcGeVector3d(0, 0, 1)));
  EXPECT_TRUE(CloudZoomByCommandLine(AcGeVector3d(1, -1, 1)));
  EXPECT_FALSE(CloudZoomByCommandLine(AcGeVector3d(1, 0, 0)));
  EXPECT_FALSE(CloudZoomByCommandLine(AcGeVector3d(0, -5, 0)));
  // A zero vector has no direction and counts as not horizontal.
  EXPECT_TRUE(CloudZoomByCommandLine(AcGeVector3d(0, 0, 0)));
}

TEST(DockTest, AStripAtTheViewsBottomLeft) {
  const CRect view(100, 50, 1100, 850);
  const CRect dock(800, 2, 830, 26), undock(832, 2, 862, 26), close(864, 2, 894, 26);
  // The strip is the buttons' span, 894 - 800 = 94, plus 60, and as high as a button. The buttons
  // are packed from x = 60 in steps of their width 30, which drops the gaps of 2.
  const CloudDockLayout l = ComputeCloudDock(view, dock, undock, close);
  EXPECT_EQ(l.window.left, 100);
  EXPECT_EQ(l.window.right, 100 + 94 + 60);
  EXPECT_EQ(l.window.bottom, 850);
  EXPECT_EQ(l.window.top, 850 - 24);
  EXPECT_EQ(l.dockButton.x, 60);
  EXPECT_EQ(l.undockButton.x, 90);
  EXPECT_EQ(l.closeButton.x, 120);
  EXPECT_EQ(l.closeButton.y, 0);
  // The place is relative to the window's corner: 1000 - 200 = 800 and 102 - 100 = 2.
  const CPoint back = CloudUndockedPlace(CRect(200, 100, 900, 600), CRect(1000, 102, 1030, 126));
  EXPECT_EQ(back.x, 800);
  EXPECT_EQ(back.y, 2);
}

}  // namespace
