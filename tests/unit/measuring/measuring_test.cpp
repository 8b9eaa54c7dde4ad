/*
 * Checks the length, area and volume that a set of picked ids yields as text, and the tests that
 * tell curves and components apart. Results are scaled by 1000 per dimension, so 1000 drawing
 * units read as 1, an area of 1e6 as 1 and a volume of 1e9 as 1; GetEntityLength alone gives plain
 * drawing units. Measuring an ellipse puts arc pieces into the drawing for a while, so several
 * tests compare the number of live entities before and after. Erased ids, null ids and objects
 * without the measure add nothing.
 */
#include <gtest/gtest.h>

#include <cwchar>
#include <stdexcept>

#include "otheritems/QzOtherItem_Common.h"
#include "suite/qzarxcore/QzClsCad.h"
#include "suite/qzarxcore/QzFunEnt.h"
#include "tests/unit/measuring/drawing_fixture.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// Reads a result back so that it can be compared with a tolerance. Text that does not begin with a
// number gives 0, so this suits only checks that expect something other than zero.
double Number(const CString& text) { return std::wcstod(text, nullptr); }

class Measuring : public qztest::DrawingTest {};

TEST_F(Measuring, LengthSumsTheObjectsThatHaveOne) {
  // 1500 + 2500 = 4000 drawing units, which read as 4; the text adds nothing.
  const AcDbObjectIdArray ids = {Line(0, 0, 1500, 0), Line(0, 100, 0, 2600), Text(L"说明")};
  EXPECT_EQ(CalcPickedLength(ids), L"4");

  const AcDbObjectId erased = Line(0, 0, 1000, 0);
  ASSERT_TRUE(QzFun::ent::Erase(erased));
  // Only ids[0] is left to count: 1500 units read as 1.5.
  EXPECT_EQ(CalcPickedLength({ids[0], erased, AcDbObjectId::kNull}), L"1.5");
  EXPECT_NEAR(Number(CalcPickedLength({Circle(0, 0, 1000)})), 2 * kPi, 1e-6);
}

TEST_F(Measuring, EntityLengthIsZeroForWhatItCannotMeasure) {
  // Preset to -1 so that the zeros expected below can only have been written by the call.
  double length = -1.0;
  EXPECT_EQ(GetEntityLength(Line(0, 0, 0, 2500), length), 1);
  EXPECT_DOUBLE_EQ(length, 2500.0);
  for (const AcDbObjectId& id : {Text(L"A"), Box(1000, 1000, 1000), AcDbObjectId()}) {
    length = -1.0;
    EXPECT_EQ(GetEntityLength(id, length), 0);
    EXPECT_EQ(length, 0.0);
  }
  const AcDbObjectId erased = Line(0, 0, 10, 0);
  QzFun::ent::Erase(erased);
  EXPECT_EQ(GetEntityLength(erased, length), 0);
}

TEST_F(Measuring, AreaOfClosedShapes) {
  EXPECT_EQ(CalcPickedArea({Square(0, 0, 1000)}), L"1");
  EXPECT_NEAR(Number(CalcPickedArea({Circle(5000, 5000, 1000)})), kPi, 0.01);
  // Neither object closes a region alone. The line runs along the diameter of the half circle, so
  // together they bound pi / 2 x 1000 x 1000.
  const AcDbObjectId arc = Add(new AcDbArc(AcGePoint3d(0, 0, 0), 1000, 0, kPi));
  EXPECT_NEAR(Number(CalcPickedArea({arc, Line(-1000, 0, 1000, 0)})), kPi / 2, 0.01) << "an arc closed by a line";
}

TEST_F(Measuring, AreaCountsOnlyTheRegionsThatThePickedObjectsClose) {
  EXPECT_EQ(CalcPickedArea(RectangleLines(0, 0, 3000, 2000)), L"6");
  EXPECT_EQ(CalcPickedArea({Line(0, 0, 3000, 0)}), L"0");

  // Each rectangle covers 2 and they share x 1000 to 2000, y 500 to 1000, which is 0.5. The
  // regions are therefore 1.5, 0.5 and 1.5, and the shared one counts once.
  AcDbObjectIdArray overlapping = RectangleLines(0, 0, 2000, 1000);
  overlapping.append(RectangleLines(1000, 500, 3000, 1500));
  EXPECT_EQ(CalcPickedArea(overlapping), L"3.5") << "the three regions of two overlapping rectangles";

  // One stem leaves the top side outwards and the other ends inside the square. Neither closes a
  // region, so the area stays that of the square.
  AcDbObjectIdArray withStem = RectangleLines(0, 0, 1000, 1000);
  withStem.append(Line(500, 1000, 500, 1600));
  withStem.append(Line(500, 0, 500, 300));
  withStem.append(Text(L"T"));
  EXPECT_EQ(CalcPickedArea(withStem), L"1") << "dangling segments and a text bound nothing";
}

TEST_F(Measuring, AnEllipseCountsByItsPiecesWhichLeaveTheDrawing) {
  const AcDbObjectId ellipse = Ellipse(0, 0, 2000, 1000);
  // Taken after the ellipse is drawn, so any piece left behind would raise the later count.
  const int before = LiveEntities();
  // pi x 2000 x 1000 square units read as 2 pi.
  EXPECT_NEAR(Number(CalcPickedArea({ellipse})), 2 * kPi, 1e-5);
  EXPECT_EQ(LiveEntities(), before);
  EXPECT_FALSE(ellipse.isErased());
}

// The second argument of CalcPickedArea stands in for the analysis, which makes it possible to
// fail at the moment when the pieces are in the drawing.
TEST_F(Measuring, EllipsePiecesLeaveTheDrawingWhenTheAnalysisThrows) {
  const AcDbObjectId ellipse = Ellipse(0, 0, 2000, 1000);
  const int before = LiveEntities();
  int bordersSeen = 0;
  EXPECT_THROW(CalcPickedArea({ellipse},
                              [&](const CArray<CGeBorder>& borders, CArray<CGeArea>&) {
                                // Stored before the throw. Without it an unchanged entity count
                                // would also fit a failure that came before the ellipse was split.
                                bordersSeen = borders.GetSize();
                                throw std::runtime_error("analysis failed");
                              }),
               std::runtime_error);
  EXPECT_EQ(bordersSeen, 10) << "the analysis saw the ten pieces";
  EXPECT_EQ(LiveEntities(), before);
  EXPECT_FALSE(ellipse.isErased());
}

TEST_F(Measuring, EllipsePiecesLeaveTheDrawingOnALockedLayerToo) {
  AcDbLayerTable* layers = nullptr;
  ASSERT_EQ(db->getLayerTable(layers, AcDb::kForWrite), Acad::eOk);
  auto* locked = new AcDbLayerTableRecord();
  locked->setName(L"Locked");
  ASSERT_EQ(layers->add(locked), Acad::eOk);
  // The record and the table are closed again before the layer is used; an object left open would
  // also fail the check in TearDown.
  locked->close();
  layers->close();
  auto* e = new AcDbEllipse(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, AcGeVector3d(2000, 0, 0), 0.5);
  e->setLayer(L"Locked");
  const AcDbObjectId ellipse = Add(e);
  AcDbLayerTableRecord* record = nullptr;
  ASSERT_EQ(acdbOpenObject(record, db->qzLayerId(L"Locked"), AcDb::kForWrite), Acad::eOk);
  // Locked only now, after the ellipse has been put on the layer and added.
  record->setIsLocked(true);
  // An object open for write cannot be opened a second time, so the record is closed before the
  // measuring starts.
  record->close();

  const int before = LiveEntities();
  EXPECT_NEAR(Number(CalcPickedArea({ellipse})), 2 * kPi, 1e-5);
  EXPECT_EQ(LiveEntities(), before);
  ASSERT_EQ(acdbOpenObject(record, db->qzLayerId(L"Locked"), AcDb::kForRead), Acad::eOk);
  EXPECT_TRUE(record->isLocked()) << "the layer is locked again";
  record->close();
}

TEST_F(Measuring, AreaTakesTheDocumentLock) {
  // Compared as a difference, so locks taken earlier do not matter.
  const int before = acDocManager->qzLocksTaken();
  CalcPickedArea({Square(0, 0, 1000)});
  EXPECT_GT(acDocManager->qzLocksTaken(), before);
}

TEST_F(Measuring, ComponentsCountByTheirPlanOutline) {
  const AcDbObjectId slab = Slab({{0, 0}, {2000, 0}, {2000, 1000}, {0, 1000}});
  // The plan outline is 3000 by 200: area 0.6, girth 2 x (3000 + 200) = 6400, which reads as 6.4.
  const AcDbObjectId wall = Wall(5000, 0, 8000, 0, 200);
  EXPECT_EQ(CalcPickedArea({slab}), L"2");
  EXPECT_EQ(CalcPickedArea({wall}), L"0.6");
  EXPECT_EQ(CalcPickedLength({wall}), L"6.4") << "the outline's girth";
  EXPECT_EQ(CalcPickedVolume({slab, wall}), L"0");
}

TEST_F(Measuring, VolumeIsWhatTheSolidsCarry) {
  const AcDbObjectId box = Box(1000, 2000, 500);
  // 1000 x 2000 x 500 = 1e9 gives 1 and 100 x 100 x 100 = 1e6 gives 0.001; the line and the text
  // carry no volume.
  EXPECT_EQ(CalcPickedVolume({box, Box(100, 100, 100), Line(0, 0, 1, 0), Text(L"V")}), L"1.001");
  EXPECT_EQ(CalcPickedLength({box}), L"0");
  EXPECT_EQ(CalcPickedArea({box}), L"0");
  QzFun::ent::Erase(box);
  EXPECT_EQ(CalcPickedVolume({box, AcDbObjectId()}), L"0");
}

// curve and component are the values that IsCurveId and IsComEntityId must return. No kind listed
// below is both: slabs and walls have an outline, yet they do not count as curves.
struct KindCase {
  const char* name;
  int curve;
  int component;
};

TEST_F(Measuring, KindTests) {
  const AcDbObjectId erased = Line(0, 0, 1, 0);
  QzFun::ent::Erase(erased);
  const std::vector<std::pair<AcDbObjectId, KindCase>> cases = {
      {Line(0, 0, 1, 0), {"line", 1, 0}},
      {Ellipse(0, 0, 20, 10), {"ellipse", 1, 0}},
      {Square(0, 0, 10), {"polyline", 1, 0}},
      {Slab({{0, 0}, {10, 0}, {10, 10}}), {"slab", 0, 1}},
      {Wall(0, 0, 100, 0, 10), {"wall", 0, 1}},
      {Text(L"说明"), {"text", 0, 0}},
      {Box(1, 1, 1), {"solid", 0, 0}},
      {erased, {"erased line", 0, 0}},
      {AcDbObjectId(), {"null id", 0, 0}},
  };
  for (const auto& [id, c] : cases) {
    EXPECT_EQ(IsCurveId(id), c.curve) << c.name;
    EXPECT_EQ(IsComEntityId(id), c.component) << c.name;
  }
  // The functions also return 0 after an exception, and then they write a note. Its absence shows
  // that the zeros above are real answers.
  EXPECT_EQ(Transcript().find(L"24/9/2007"), std::wstring::npos) << "no failure note";
}

// A line whose class query throws, before it is opened or while it is
// open, as a broken object of a drawing could.
class ThrowingLine : public AcDbLine {
 public:
  // Selects the state in which isA throws. Never is the default, so the object can be added to the
  // drawing like any other line.
  enum class When { Never, Closed, Open };
  ThrowingLine() : AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1000, 0, 0)) {}
  AcRxClass* isA() const override {
    // isReadEnabled tells the two states apart: it is false before the object is opened and true
    // while it is open.
    if ((when == When::Closed && !isReadEnabled()) || (when == When::Open && isReadEnabled()))
      throw std::runtime_error("broken object");
    return AcDbLine::isA();
  }
  // Static, so a test can switch it without opening the object. It applies to every ThrowingLine
  // and has to go back to Never after use.
  static inline When when = When::Never;
};

TEST_F(Measuring, KindTestsGiveZeroWhenTheObjectThrows) {
  const AcDbObjectId id = Add(new ThrowingLine());
  for (const ThrowingLine::When when : {ThrowingLine::When::Closed, ThrowingLine::When::Open}) {
    SCOPED_TRACE(when == ThrowingLine::When::Closed ? "on opening" : "while open");
    // Clears the transcript, so the notes counted below belong to this round.
    qzplat::HostConsole::Instance().Reset();
    ThrowingLine::when = when;
    EXPECT_EQ(IsCurveId(id), 0);
    EXPECT_EQ(IsComEntityId(id), 0);
    ThrowingLine::when = ThrowingLine::When::Never;
    const std::wstring shown = Transcript();
    const std::size_t first = shown.find(L"24/9/2007 15:17");
    ASSERT_NE(first, std::wstring::npos) << "each failure is noted";
    // The search resumes one character after the first hit, so this finds the note of the second
    // failing call and not the same one again.
    EXPECT_NE(shown.find(L"24/9/2007 15:17", first + 1), std::wstring::npos);
    EXPECT_EQ(db->qzNumOpenObjects(), 0) << "the object is not left open";
    EXPECT_EQ(IsCurveId(id), 1) << "the line answers again once it stops throwing";
  }
}

TEST(MeasuringArrays, UIntArrayContains) {
  CUIntArray values;
  EXPECT_EQ(UIntArrayContains(5, values), 0);
  values.Add(3);
  values.Add(5);
  values.Add(7);
  EXPECT_EQ(UIntArrayContains(5, values), 1);
  EXPECT_EQ(UIntArrayContains(7, values), 1);
  EXPECT_EQ(UIntArrayContains(4, values), 0);
  // The sign must count: -3 may not match the stored 3.
  EXPECT_EQ(UIntArrayContains(-3, values), 0);
}

}  // namespace
