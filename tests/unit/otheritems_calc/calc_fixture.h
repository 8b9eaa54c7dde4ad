// A project in a temporary folder with a new current drawing: helpers draw
// components into the drawing and file their rows (id, floor, type) in the
// project, so that the suite's type look-ups answer as for a real floor.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/acad/db/acdb.h"
#include "platform/acad/docman/doc_manager.h"
#include "platform/acad/host_console.h"
#include "platform/text/encoding.h"
#include "suite/qzarxcore/CGUtilDb.h"
#include "suite/qzentities/Qzentities.h"
#include "suite/qzprojdb/CAccessProject_ComponentsTable.h"
#include "suite/qzprojdb/ProjectSession.h"
#include "tests/unit/support/drawing_helpers.h"
#include "tests/unit/support/test_project.h"

namespace calc_test {

using qztest::support::Wide;

class CalcTest : public ::testing::Test {
 protected:
  void SetUp() override {
    qzplat::HostConsole::Instance().Reset();
    dir_ = qztest::support::TestFolder("calc_");
    ASSERT_TRUE(qztest::support::CreateAndOpenProject(dir_));
    ASSERT_EQ(acDocManager->appContextNewDocument(), Acad::eOk);
    db = curDoc()->database();
  }
  void TearDown() override {
    EXPECT_EQ(db->qzNumOpenObjects(), 0) << "every object opened is closed again";
    acDocManager->closeAll();
    qzsuite::CloseProject();
    qzplat::HostConsole::Instance().Reset();
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }

  // Files a component row of the project.
  void FileComponent(int comId, int comType, int floorId = 1) {
    CAccessProject_ComponentsTable access;
    auto set = access.GetEmptyDataSet();
    const int r = set->InsertRow(0);
    set->SetAsInteger(CProject_ComponentsTable::CFieldInfo::id, r, comId);
    set->SetAsInteger(CProject_ComponentsTable::CFieldInfo::floorid, r, floorId);
    set->SetAsInteger(CProject_ComponentsTable::CFieldInfo::comtype, r, comType);
    set->SetAsString(CProject_ComponentsTable::CFieldInfo::comname, r, L"C");
    ASSERT_TRUE(access.SaveDataSet(*set)) << access.GetLastError().ToUtf8();
  }

  AcDbObjectId Add(AcDbEntity* entity) {
    AcDbObjectId id;
    EXPECT_EQ(CGUtilDb::append(entity, id, db), 1);
    return id;
  }
  AcDbObjectId Add(CQzAcEntity* entity, int comId, int comType) {
    entity->SetComId(comId);
    entity->SetComType(comType);
    if (comId >= 0) FileComponent(comId, comType);
    return Add(static_cast<AcDbEntity*>(entity));
  }

  // A straight wall from (x0, y0) to (x1, y1), 3000 mm high.
  AcDbObjectId Wall(int comId, int comType, double x0, double y0, double x1, double y1, double thickness,
                    double bottom = 0, double top = 3000) {
    auto* wall = comType == 306 ? new CQzAcTcq() : new CQzAcWall();
    EXPECT_EQ(wall->SetCentLine(AcGePoint3d(x0, y0, 0), AcGePoint3d(x1, y1, 0)), Acad::eOk);
    EXPECT_EQ(wall->SetQH(thickness), Acad::eOk);
    wall->SetBG(bottom, top);
    return Add(wall, comId, comType);
  }
  // An opening whose centre line runs from (x0, y0) to (x1, y1), between
  // the sill and head elevations.
  AcDbObjectId Opening(int comId, int comType, double x0, double y0, double x1, double y1, double sill, double head,
                       double width = 200) {
    auto* dwh = new CQzAcDwhEnt();
    EXPECT_EQ(dwh->SetCentLine(AcGePoint3d(x0, y0, 0), AcGePoint3d(x1, y1, 0)), Acad::eOk);
    dwh->SetWidth(width);
    dwh->SetBG(sill, head);
    return Add(dwh, comId, comType);
  }
  AcDbObjectId Line(double x0, double y0, double x1, double y1) {
    return Add(new AcDbLine(AcGePoint3d(x0, y0, 0), AcGePoint3d(x1, y1, 0)));
  }
  AcDbObjectId Vertex(double x, double y) { return Add(new CQzDbVertex(AcGePoint3d(x, y, 0))); }
  // An area component of the outline (a closed polygon).
  AcDbObjectId Area(CQzAcAreaEnt* area, int comId, int comType, const std::vector<AcGePoint2d>& points) {
    AcDbPolyline outline;
    qztest::support::ClosePolylineThrough(outline, points);
    EXPECT_EQ(area->SetOutline(outline), Acad::eOk);
    return Add(area, comId, comType);
  }
  void EraseEntity(const AcDbObjectId& id) {
    AcDbEntity* ent = nullptr;
    ASSERT_EQ(acdbOpenObject(ent, id, AcDb::kForWrite), Acad::eOk);
    ent->erase();
    ent->close();
  }
  int LiveEntities() const { return qztest::support::LiveEntities(db); }

  AcDbDatabase* db = nullptr;
  std::filesystem::path dir_;
};

}  // namespace calc_test
