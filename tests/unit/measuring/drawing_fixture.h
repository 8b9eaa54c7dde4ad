// A new current drawing per test, with helpers that draw into it, and a
// console fed from given lines.
#pragma once
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/acad/db/acdb.h"
#include "platform/acad/docman/doc_manager.h"
#include "platform/acad/host_console.h"
#include "suite/qzarxcore/CGUtilDb.h"
#include "suite/qzentities/Qzentities.h"
#include "tests/unit/support/drawing_helpers.h"

namespace qztest {

// Hands out the given lines one at a time, in order. Once they are used up, Next and Peek both
// return nullopt, which means the input has ended. An empty string is different: it is a real
// reply, so {L"a", L""} gives two answers before the end.
class FedLines final : public qzplat::IInputSource {
 public:
  explicit FedLines(std::vector<std::wstring> lines) : lines_(lines.begin(), lines.end()) {}
  std::optional<std::wstring> Next() override {
    if (lines_.empty()) return std::nullopt;
    // The line is copied before pop_front, which destroys the element that front() refers to.
    std::wstring line = lines_.front();
    lines_.pop_front();
    return line;
  }
  // Leaves the line queued, so the following Next returns the same one.
  std::optional<std::wstring> Peek() override {
    if (lines_.empty()) return std::nullopt;
    return lines_.front();
  }
  bool IsScript() const override { return true; }

 private:
  std::deque<std::wstring> lines_;
};

class DrawingTest : public ::testing::Test {
 protected:
  // The console is reset first so that the transcript a test searches holds nothing from an
  // earlier test. The document has to exist before curDoc() can give its database.
  void SetUp() override {
    qzplat::HostConsole::Instance().Reset();
    ASSERT_EQ(acDocManager->appContextNewDocument(), Acad::eOk);
    db = curDoc()->database();
  }
  void TearDown() override {
    // Counted before closeAll, while the document that db belongs to is still open.
    EXPECT_EQ(db->qzNumOpenObjects(), 0) << "every object opened is closed again";
    acDocManager->closeAll();
    qzplat::HostConsole::Instance().Reset();
  }

  // The drawing helpers below all put their entities into db through this method. A failed append
  // is recorded without ending the test, and the id is returned either way.
  AcDbObjectId Add(AcDbEntity* entity) {
    AcDbObjectId id;
    EXPECT_EQ(CGUtilDb::append(entity, id, db), 1);
    return id;
  }
  AcDbObjectId Line(double x0, double y0, double x1, double y1) {
    return Add(new AcDbLine(AcGePoint3d(x0, y0, 0), AcGePoint3d(x1, y1, 0)));
  }
  // The four sides of an axis-aligned rectangle as separate lines.
  AcDbObjectIdArray RectangleLines(double x0, double y0, double x1, double y1) {
    // A braced list is evaluated from left to right, so the sides are drawn in this order and each
    // one starts where the one before it ended.
    return {Line(x0, y0, x1, y0), Line(x1, y0, x1, y1), Line(x1, y1, x0, y1), Line(x0, y1, x0, y0)};
  }
  // The polyline is not in the drawing yet: the caller passes it to Add or has to delete it.
  static AcDbPolyline* ClosedPolyline(const std::vector<AcGePoint2d>& points, const std::vector<double>& bulges = {}) {
    auto* pl = new AcDbPolyline();
    support::ClosePolylineThrough(*pl, points, bulges);
    return pl;
  }
  AcDbObjectId Square(double x, double y, double side) {
    return Add(ClosedPolyline({{x, y}, {x + side, y}, {x + side, y + side}, {x, y + side}}));
  }
  AcDbObjectId Circle(double x, double y, double r) {
    return Add(new AcDbCircle(AcGePoint3d(x, y, 0), AcGeVector3d::kZAxis, r));
  }
  AcDbObjectId Ellipse(double x, double y, double a, double b) {
    // b / a is the ratio of the half axes, so 2000 and 1000 give 0.5; a must not be zero.
    return Add(new AcDbEllipse(AcGePoint3d(x, y, 0), AcGeVector3d::kZAxis, AcGeVector3d(a, 0, 0), b / a));
  }
  AcDbObjectId Text(const wchar_t* text) { return Add(new AcDbText(AcGePoint3d(0, 0, 0), text)); }
  AcDbObjectId Box(double x, double y, double z) {
    auto* solid = new AcDb3dSolid();
    EXPECT_EQ(solid->createBox(x, y, z), Acad::eOk);
    return Add(solid);
  }
  // A slab of the given outline.
  AcDbObjectId Slab(const std::vector<AcGePoint2d>& outline, int comType = 201) {
    // This polyline never enters the drawing. The unique_ptr deletes it on return, while the slab
    // itself goes to Add.
    std::unique_ptr<AcDbPolyline> pl(ClosedPolyline(outline));
    auto* slab = new CQzAcBan();
    EXPECT_EQ(slab->SetOutline(*pl), Acad::eOk);
    slab->SetComType(comType);
    return Add(slab);
  }
  // The thickness is the full width across the centre line: 3000 long and 240 thick gives a plan
  // outline of 3000 by 240.
  AcDbObjectId Wall(double x0, double y0, double x1, double y1, double thickness, int comType = 302) {
    auto* wall = new CQzAcWall();
    EXPECT_EQ(wall->SetCentLine(AcGePoint3d(x0, y0, 0), AcGePoint3d(x1, y1, 0)), Acad::eOk);
    EXPECT_EQ(wall->SetQH(thickness), Acad::eOk);
    wall->SetComType(comType);
    return Add(wall);
  }

  // Entities of model space that are not erased.
  int LiveEntities() const { return support::LiveEntities(db); }
  static std::wstring HandleOf(const AcDbObjectId& id) { return id.handle().ascii(); }
  // Call it before the code that prompts; the new input source owns the lines.
  static void Type(std::vector<std::wstring> lines) {
    qzplat::HostConsole::Instance().SetInput(std::make_unique<FedLines>(std::move(lines)));
  }
  static const std::wstring& Transcript() { return qzplat::HostConsole::Instance().Transcript(); }

  // Borrowed from the current document and null until SetUp has run.
  AcDbDatabase* db = nullptr;
};

}  // namespace qztest
