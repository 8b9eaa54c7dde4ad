// A new current drawing per test with helpers that draw components into it.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/acad/db/acdb.h"
#include "platform/acad/docman/doc_manager.h"
#include "platform/acad/host_console.h"
#include "suite/qzarxcore/CGUtilDb.h"
#include "suite/qzentities/Qzentities.h"
#include "tests/unit/support/drawing_helpers.h"

namespace qztest {

// Gives each test an empty current drawing and helpers that put walls, columns and slabs into it.
// SetUp resets the host console, opens a new document and keeps its database in db; the helpers
// build an entity, set its size and type, and pass it through Add, which returns its id. TearDown
// counts the objects still open before it closes the documents, since the database belongs to the
// document. A test that opens an object itself must therefore close it.
class ModelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    qzplat::HostConsole::Instance().Reset();
    ASSERT_EQ(acDocManager->appContextNewDocument(), Acad::eOk);
    db = acDocManager->curDocument()->database();
  }
  void TearDown() override {
    EXPECT_EQ(db->qzNumOpenObjects(), 0) << "every object opened is closed again";
    acDocManager->closeAll();
    qzplat::HostConsole::Instance().Reset();
  }
  // Elevations and component id are set before the append, and the pointer is not used after it;
  // callers go on with the id.
  AcDbObjectId Add(CQzAcEntity* e, double bottom = 0, double top = 3000, int comId = -1) {
    e->SetBG(bottom, top);
    e->SetComId(comId);
    AcDbObjectId id;
    EXPECT_EQ(CGUtilDb::append(e, id, db), 1);
    return id;
  }
  AcDbObjectId Wall(double x0, double y0, double x1, double y1, double w = 200, int type = 302, double bottom = 0,
                    double top = 3000) {
    auto* wall = new CQzAcWall();
    wall->SetCentLine(AcGePoint3d(x0, y0, 0), AcGePoint3d(x1, y1, 0));
    wall->SetQH(w);
    wall->SetComType(type);
    return Add(wall, bottom, top);
  }
  AcDbObjectId Column(double x, double y, double size = 500, int type = 201, double bottom = 0, double top = 3000) {
    auto* c = new CQzAcPole();
    c->SetInsertPt(AcGePoint3d(x, y, 0));
    c->SetSize(size, size);
    c->SetComType(type);
    return Add(c, bottom, top);
  }
  // The slab is placed by its top: with top 3000 and the thickness of 120 its bottom is 2880.
  AcDbObjectId Slab(double x0, double y0, double x1, double y1, int type = 401, double top = 3000) {
    AcDbPolyline pl;
    support::ClosePolylineThrough(pl, support::RectangleCorners(x0, y0, x1, y1));
    auto* s = new CQzAcBan();
    s->SetOutline(pl);
    s->SetHD(120);
    s->SetComType(type);
    return Add(s, top - 120, top);
  }

  AcDbDatabase* db = nullptr;
};

}  // namespace qztest
