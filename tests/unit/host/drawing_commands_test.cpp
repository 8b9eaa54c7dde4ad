// The host's drawing commands on an empty drawing, answered as a script
// answers them, and the text LIST and GridReport make.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "host/circle_command.h"
#include "host/entity_listing.h"
#include "host/grid_report.h"
#include "host/line_command.h"
#include "host/list_command.h"
#include "host/pline_command.h"
#include "platform/acad/db/bulge.h"
#include "platform/acad/db/circle.h"
#include "platform/acad/db/line.h"
#include "platform/acad/db/open_object.h"
#include "platform/acad/db/polyline.h"
#include "platform/acad/docman/doc_manager.h"
#include "platform/acad/ed/selection.h"
#include "platform/text/encoding.h"
#include "platform_test_support.h"
#include "suite/qzprojdb/CAccessProject_EditOtherItemTable.h"
#include "suite/qzprojdb/CAccessProject_FloorTable.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// Gives each test an empty document and helpers to read back what a command drew and printed.
// Commands take their first answers as arguments and further ones from the lines queued with Type.
class DrawingCommandsTest : public qztest::ConsoleTest {
 protected:
  void SetUp() override {
    ConsoleTest::SetUp();
    // The commands draw into the current document, so one must exist; a failure here keeps the
    // test body from running.
    ASSERT_EQ(acDocManager->appContextNewDocument(), Acad::eOk);
  }
  void TearDown() override {
    // Documents are closed before the base class takes down the console.
    acDocManager->closeAll();
    ConsoleTest::TearDown();
  }
  // The entities of model space, in drawing order.
  static std::vector<AcDbObjectId> Drawn() {
    const AcDbObjectIdArray ids = qzplat::AllModelSpaceEntities();
    return std::vector<AcDbObjectId>(ids.begin(), ids.end());
  }
  template <class T>
  static std::unique_ptr<T, void (*)(T*)> Open(const AcDbObjectId& id) {
    // A failed open is recorded but does not stop the test, and the result is then null; check it
    // before use. The deleter closes the object instead of deleting it, because the database owns
    // it.
    T* object = nullptr;
    EXPECT_EQ(acdbOpenObject(object, id, AcDb::kForRead), Acad::eOk);
    return {object, [](T* o) {
              if (o) o->close();
            }};
  }
  bool Shows(const std::wstring& text) const { return Transcript().find(text) != std::wstring::npos; }
};

// Three points to draw through and the arc expected from them, with angles in radians.
struct ArcCase {
  const char* what;
  double p1[3], p2[3], p3[3];
  double cx, cy, radius, start, end;
};

// For (0,0), (1,1), (2,0) the centre is (1,0) and the second point lies at pi/2. Counter-clockwise
// the arc must start at 0, the last point given, and end at pi, so the ends swap when the points
// run clockwise. The lower half passes 3pi/2 and so runs from pi to 0.
TEST(ThreePointArc, TheArcRunsCounterClockwiseThroughTheSecondPoint) {
  const ArcCase cases[] = {
      {"upper half, drawn clockwise", {0, 0, 0}, {1, 1, 0}, {2, 0, 0}, 1, 0, 1, 0, kPi},
      {"upper half, drawn counter-clockwise", {2, 0, 0}, {1, 1, 0}, {0, 0, 0}, 1, 0, 1, 0, kPi},
      {"lower half", {0, 0, 0}, {1, -1, 0}, {2, 0, 0}, 1, 0, 1, kPi, 0},
      {"a quarter about (5,5)", {15, 5, 7}, {5 + 10 * std::cos(kPi / 4), 5 + 10 * std::sin(kPi / 4), 7}, {5, 15, 7},
       5, 5, 10, 0, kPi / 2},
  };
  for (const ArcCase& c : cases) {
    qzhost::ThreePointArc arc;
    ASSERT_TRUE(qzhost::ArcThroughThreePoints(c.p1, c.p2, c.p3, arc)) << c.what;
    EXPECT_NEAR(arc.cx, c.cx, 1e-9) << c.what;
    EXPECT_NEAR(arc.cy, c.cy, 1e-9) << c.what;
    EXPECT_NEAR(arc.radius, c.radius, 1e-9) << c.what;
    // Angles are compared modulo a full turn: an end given as 2pi matches an expected 0, since the
    // remainder is 0.
    EXPECT_NEAR(std::remainder(arc.startAngle - c.start, 2 * kPi), 0, 1e-9) << c.what;
    EXPECT_NEAR(std::remainder(arc.endAngle - c.end, 2 * kPi), 0, 1e-9) << c.what;
    EXPECT_EQ(arc.z, c.p1[2]) << c.what;
  }
  // The third point is off the line by 1e-7 over a length of 3000, so the collinearity test must
  // not demand an exact zero.
  const double a[3] = {0, 0, 0}, b[3] = {1000, 0, 0}, far[3] = {3000, 1e-7, 0};
  qzhost::ThreePointArc arc;
  EXPECT_FALSE(qzhost::ArcThroughThreePoints(a, b, far, arc)) << "on one line, within the tolerance";
  EXPECT_FALSE(qzhost::ArcThroughThreePoints(a, b, a, arc)) << "the end on the start";
  EXPECT_FALSE(qzhost::ArcThroughThreePoints(a, a, b, arc)) << "the second on the start";
}

TEST_F(DrawingCommandsTest, APolylineTakesBulgesForItsNextSegmentAndCloses) {
  Type({});
  // B sets the bulge of the segment that starts at the last point. The 1 belongs to the side from
  // (4000,0) to (4000,2000), the -0.5 to the one that C draws from (0,2000) back to the start.
  qzhost::RunPlineCommand({L"0,0", L"4000,0", L"B", L"1", L"4000,2000", L"0,2000", L"B", L"-0.5", L"C"});
  const auto drawn = Drawn();
  ASSERT_EQ(drawn.size(), 1u);
  const auto pline = Open<AcDbPolyline>(drawn[0]);
  ASSERT_TRUE(pline);
  EXPECT_TRUE(pline->isClosed());
  ASSERT_EQ(pline->numVerts(), 4u);
  // A bulge is stored at the vertex where its segment begins, so the four vertices give four
  // values, including the closing side. C adds no fifth vertex.
  const double expected[] = {0, 1, 0, -0.5};  // the last is the closing segment's
  for (unsigned int i = 0; i < 4; ++i) {
    double bulge = 0;
    pline->getBulgeAt(i, bulge);
    EXPECT_DOUBLE_EQ(bulge, expected[i]) << i;
  }
  // The half circle adds to the rectangle; the closing arc (clockwise along a counter-clockwise
  // outline) takes its segment out of it.
  const double closing = QzBulgeSegment{AcGePoint2d(0, 2000), AcGePoint2d(0, 0), -0.5}.segmentArea();
  double area = 0;
  ASSERT_EQ(pline->getArea(area), Acad::eOk);
  // The rectangle is 4000 x 2000 = 8e6, and a bulge of 1 on a side of 2000 is a half circle of
  // radius 1000. The closing arc takes away about 0.7e6, leaving roughly 8.87e6. fabs makes the
  // sum independent of the sign segmentArea gives a clockwise arc.
  EXPECT_NEAR(area, 8e6 + kPi * 1e6 / 2 - std::fabs(closing), 1e-3);
  EXPECT_TRUE(Shows(L"\n已创建多段线 " + drawn[0].handle().ascii()));
}

TEST_F(DrawingCommandsTest, APolylineEndsOpenOnEnterOrCancelAndNeedsTwoPoints) {
  // An empty line is Enter.
  Type({L""});
  qzhost::RunPlineCommand({L"0,0"});
  EXPECT_TRUE(Drawn().empty());
  EXPECT_TRUE(Shows(L"多段线至少需要两个点，未创建。"));

  // Cancel ends the input but keeps the points already given: the three become an open polyline.
  Type({L"^C"});
  qzhost::RunPlineCommand({L"0,0", L"10,0", L"10,10"});
  const auto drawn = Drawn();
  ASSERT_EQ(drawn.size(), 1u);
  const auto pline = Open<AcDbPolyline>(drawn[0]);
  EXPECT_FALSE(pline->isClosed());
  EXPECT_EQ(pline->numVerts(), 3u);
}

TEST_F(DrawingCommandsTest, ACircleNeedsAPositiveRadiusAndLinesShowEachHandle) {
  // The radius is asked for again after each bad answer; 0, -5 and abc each have a message of
  // their own, and 250 is taken.
  Type({L"0", L"-5", L"abc", L"250"});
  qzhost::RunCircleCommand({L"100,200"});
  Type({L""});
  qzhost::RunLineCommand({L"0,0", L"10,0", L"10,10"});
  const auto drawn = Drawn();
  ASSERT_EQ(drawn.size(), 3u);
  // The pointer is a temporary, so the circle is closed again at the end of this statement.
  EXPECT_DOUBLE_EQ(Open<AcDbCircle>(drawn[0])->radius(), 250);
  EXPECT_TRUE(Shows(L"需要非零值。"));
  EXPECT_TRUE(Shows(L"需要正值。"));
  EXPECT_TRUE(Shows(L"需要数值。"));
  // Checked as one unbroken piece, which fixes the order too: each line is reported as soon as its
  // second point is in, before the next prompt.
  const std::wstring expected = L"\n已创建圆 " + drawn[0].handle().ascii() + L"\n指定第一个点: 0,0\n指定下一点: 10,0\n已创建直线 " +
                                drawn[1].handle().ascii() + L"\n指定下一点: 10,10\n已创建直线 " + drawn[2].handle().ascii();
  EXPECT_TRUE(Shows(expected)) << qzplat::WideToUtf8(Transcript());
}

TEST_F(DrawingCommandsTest, ListShowsGeometryInMillimetresAndTheModulesMetres) {
  Type({L""});
  // The points run clockwise, so the listing below shows (2000,0), the last one, as the start. The
  // length is pi * 1000, in millimetres and again in metres.
  qzhost::RunArcCommand({L"0,0", L"1000,1000", L"2000,0"});
  const auto drawn = Drawn();
  ASSERT_EQ(drawn.size(), 1u);
  const std::wstring h = drawn[0].handle().ascii();
  // The entity is selected by its handle, and the empty line ends the selection.
  Type({h, L""});
  qzhost::RunListCommand({});
  EXPECT_TRUE(Shows(L"\n" + h + L" AcDbArc 图层 0"
                    L"\n  圆心 (1000, 0, 0)  半径 1000  起点角度 0°  端点角度 180°"
                    L"\n  起点 (2000, 0, 0)  端点 (0, 0, 0)"
                    L"\n  长度 3141.593 (3.141593 m)"))
      << qzplat::WideToUtf8(Transcript());
}

// Trailing zeros are dropped, and a value that rounds to zero loses its sign: -0.0001 gives 0, not
// -0. Large values are written out in full, without an exponent.
TEST(EntityListing, NumbersKeepThreeDecimalsAtMost) {
  const std::pair<double, const wchar_t*> cases[] = {
      {1500, L"1500"}, {3141.5926535, L"3141.593"}, {0.1, L"0.1"}, {-2.5, L"-2.5"}, {-0.0001, L"0"}, {1e-12, L"0"},
      {-1e15, L"-1000000000000000"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(qzhost::NumberText(value), text) << value;
  EXPECT_EQ(qzhost::NumberText(std::nan("")), L"nan");
}

TEST(GridReport, RowsGoByFloorInTheFloorsOrderThenByTheirOrderInTheFloor) {
  using F = CProject_EditOtherItemTable::CFieldInfo;
  CAccessProject_EditOtherItemTable table;
  auto rows = table.GetEmptyDataSet();
  ASSERT_TRUE(rows);
  // The rows are deliberately out of order: floor 3 has its index 2 before its index 1, and floor
  // 9 is not in the floor table.
  const struct {
    const wchar_t* floor;
    int index;
    const wchar_t* formula;
    const wchar_t* mode;
  } data[] = {{L"3", 2, L"D*0.8", L"1"}, {L"2", 1, L"2*3", L"0"}, {L"3", 1, L"(4+2)*0.5", L"0"}, {L"9", 1, L"7", L"0"}};
  for (const auto& d : data) {
    const int r = rows->InsertRow(0);
    rows->SetAsString(F::floorid, r, d.floor);
    rows->SetAsInteger(F::indexs, r, d.index);
    rows->SetAsString(F::transformula, r, d.formula);
    rows->SetAsString(F::mainmode, r, d.mode);
    // Every row carries both codes, so which of them a report line shows depends on the mode
    // alone.
    rows->SetAsString(F::qdcode, r, L"010507001001");
    rows->SetAsString(F::decode, r, L"9-1");
  }
  CAccessProject_FloorTable floorTable;
  auto floors = floorTable.GetEmptyDataSet();
  for (const auto& [id, name] : {std::pair{3, L"2"}, std::pair{2, L"1"}}) {  // by show id: floor 3 first
    const int r = floors->InsertRow(0);
    floors->SetAsInteger(L"id", r, id);
    floors->SetAsString(L"lcmc", r, name);
  }
  const std::wstring report = qzhost::GridReportText(*rows, floors.get());
  const std::size_t f3 = report.find(L"\n2层 (楼层 id 3): 2 行"), f2 = report.find(L"\n1层 (楼层 id 2): 1 行"),
                    unknown = report.find(L"\n未知楼层 (楼层 id 9): 1 行");
  ASSERT_NE(f3, std::wstring::npos) << qzplat::WideToUtf8(report);
  ASSERT_NE(f2, std::wstring::npos);
  ASSERT_NE(unknown, std::wstring::npos);
  EXPECT_LT(f3, f2);
  // Rows of a floor that the table does not know are not dropped; they come last under a heading
  // of their own.
  EXPECT_LT(f2, unknown);
  const std::size_t first = report.find(L"\n  1 |  | (4+2)*0.5 |"), second = report.find(L"\n  2 |  | D*0.8 |");
  // This needs no check for npos: it is the largest value, so a missing first fails here and a
  // missing second fails on the next line.
  EXPECT_LT(first, second);
  EXPECT_LT(second, f2);
  EXPECT_NE(report.find(L"| 清单 | 010507001001 |"), std::wstring::npos);
  EXPECT_NE(report.find(L"| 定额 | 9-1 |"), std::wstring::npos);
  // rfind from position 0 tests for a prefix. The total of 4 includes the row of the unknown
  // floor.
  EXPECT_EQ(report.rfind(L"\n[GridReport] 其他项目报表: 4 行", 0), 0u);
}

}  // namespace
