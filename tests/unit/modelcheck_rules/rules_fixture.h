// A project with floors and a current drawing per test, with helpers that
// draw components, file their rows and parameters, and run one rule on the
// drawing the way the engine does (context set, normal run or re-check).
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include <unistd.h>

#include "modelcheck/engine/CheckAttr.h"
#include "modelcheck/engine/CheckContext.h"
#include "platform/acad/db/acdb.h"
#include "platform/acad/docman/doc_manager.h"
#include "platform/acad/host_console.h"
#include "platform/text/encoding.h"
#include "suite/qzarxcore/CGUtilDb.h"
#include "suite/qzentities/Qzentities.h"
#include "suite/qzlogic/SLPubFun.h"
#include "suite/qzprojdb/CAccessProject_ComParmsSet_ComIdTable.h"
#include "suite/qzprojdb/CAccessProject_ComponentsTable.h"
#include "suite/qzprojdb/CAccessProject_FloorTable.h"
#include "suite/qzprojdb/CProjectVar.h"
#include "suite/qzprojdb/CSLComponentManager.h"
#include "suite/qzprojdb/ProjectSession.h"

namespace rulestest {

namespace fs = std::filesystem;

inline CString Wide(const fs::path& p) { return CString(qzplat::Utf8ToWide(p.string())); }

class RulesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = "mcrules_";
    if (info) name += std::string(info->test_suite_name()) + "_" + info->name();
    for (auto& c : name)
      if (c == '/') c = '_';
    root_ = fs::temp_directory_path() / (name + "_" + std::to_string(::getpid()));
    fs::remove_all(root_);
    CString error;
    ASSERT_TRUE(qzsuite::CreateProject(Wide(root_ / "project"), error)) << error.ToUtf8();
    ASSERT_TRUE(qzsuite::OpenProject({Wide(root_ / "project"), Wide(root_ / "sysdata"), Wide(root_ / "app")}, error))
        << error.ToUtf8();
    qzplat::HostConsole::Instance().Reset();
    CProjectVar::Instance()->SetRunMode(0);
    ASSERT_EQ(acDocManager->appContextNewDocument(), Acad::eOk);
    db = acDocManager->curDocument()->database();
    CSLComponentManager::Instance()->SetCurFloorID(kFloor);
  }
  void TearDown() override {
    EXPECT_EQ(db->qzNumOpenObjects(), 0) << "every object opened is closed again";
    acDocManager->closeAll();
    qzsuite::CloseProject();
    CProjectVar::Instance()->SetRunMode(0);
    std::error_code ec;
    fs::remove_all(root_, ec);
  }

  static constexpr int kFloor = 1;

  // Files a component row (its floor kFloor unless given) so that the scope
  // tests know its floor and type.
  void File(int comId, int comType, const wchar_t* name, int floorId = kFloor) {
    using C = CProject_ComponentsTable::CFieldInfo;
    CAccessProject_ComponentsTable coms;
    auto set = coms.GetEmptyDataSet();
    const int r = set->InsertRow(0);
    set->SetAsInteger(C::id, r, comId);
    set->SetAsInteger(C::floorid, r, floorId);
    set->SetAsInteger(C::comtype, r, comType);
    set->SetAsString(C::comname, r, name);
    set->SetAsInteger(C::showid, r, comId);
    ASSERT_TRUE(coms.SaveDataSet(*set));
  }
  void Parm(int comId, const wchar_t* name, const wchar_t* value, int parmType = 1) {
    using P = CProject_ComParmsSet_ComIdTable::CFieldInfo;
    CAccessProject_ComParmsSet_ComIdTable access;
    auto ps = access.GetEmptyDataSet();
    const int r = ps->InsertRow(0);
    ps->SetAsInteger(P::id, r, ++parmRow_);
    ps->SetAsInteger(P::comid, r, comId);
    ps->SetAsInteger(P::SortID, r, parmRow_);
    ps->SetAsString(P::parmname, r, name);
    ps->SetAsString(P::parmvalue, r, value);
    ps->SetAsString(P::parmtype, r, std::to_wstring(parmType).c_str());
    ASSERT_TRUE(access.SaveDataSet(*ps));
  }

  // Draws e with its component id (a new one unless given) and elevations.
  AcDbObjectId Add(CQzAcEntity* e, int comType, double bottom = 0, double top = 3000, int comId = 0,
                   AcDbDatabase* into = nullptr) {
    e->SetComType(comType);
    e->SetComId(comId == 0 ? ++nextComId_ : comId);
    e->SetFloorId(kFloor);
    e->SetBG(bottom, top);
    AcDbObjectId id;
    EXPECT_EQ(CGUtilDb::append(e, id, into ? into : db), 1);
    return id;
  }
  AcDbObjectId Column(double x, double y, double size = 500, int type = 201, double bottom = 0, double top = 3000) {
    auto* c = new CQzAcPole();
    c->SetInsertPt(AcGePoint3d(x, y, 0));
    c->SetSize(size, size);
    return Add(c, type, bottom, top);
  }
  AcDbObjectId Wall(double x0, double y0, double x1, double y1, double w = 240, int type = 304, double bottom = 0,
                    double top = 3000) {
    auto* wall = new CQzAcWall();
    wall->SetCentLine(AcGePoint3d(x0, y0, 0), AcGePoint3d(x1, y1, 0));
    wall->SetQH(w);
    return Add(wall, type, bottom, top);
  }
  static void Rect(AcDbPolyline& pl, double x0, double y0, double x1, double y1) {
    pl.addVertexAt(0, AcGePoint2d(x0, y0));
    pl.addVertexAt(1, AcGePoint2d(x1, y0));
    pl.addVertexAt(2, AcGePoint2d(x1, y1));
    pl.addVertexAt(3, AcGePoint2d(x0, y1));
    pl.setClosed(true);
  }
  // An area entity of class T over the rectangle.
  template <class T>
  AcDbObjectId Area(double x0, double y0, double x1, double y1, int type, double bottom = 2880, double top = 3000) {
    auto* a = new T();
    AcDbPolyline outline;
    Rect(outline, x0, y0, x1, y1);
    a->SetOutline(outline);
    a->SetHD(top - bottom);
    return Add(a, type, bottom, top);
  }
  // A whole beam along a straight line with its spans split at the given
  // distances from its start (no drawn pieces).
  AcDbObjectId Beam(const AcGePoint3d& a, const AcGePoint3d& b, std::vector<double> cuts = {}, double width = 300,
                    int type = 101, double bottom = 2400, double top = 3000) {
    auto* zz = new CQzAcLiangZZ();
    AcDbPolyline centre;
    centre.addVertexAt(0, AcGePoint2d(a.x, a.y));
    centre.addVertexAt(1, AcGePoint2d(b.x, b.y));
    zz->SetCentPoly(centre);
    zz->SetWidth(width);
    const double length = a.distanceTo(b);
    const AcGeVector3d dir = (b - a).normal();
    cuts.insert(cuts.begin(), 0.0);
    cuts.push_back(length);
    std::vector<CQzAcLiangKua> spans;
    for (std::size_t i = 0; i + 1 < cuts.size(); ++i) {
      const AcGePoint3d s = a + dir * cuts[i], e = a + dir * cuts[i + 1];
      spans.emplace_back(QzBulgeSegment{AcGePoint2d(s.x, s.y), AcGePoint2d(e.x, e.y), 0.0});
    }
    zz->SetKuas(std::move(spans));
    return Add(zz, type, bottom, top);
  }

  // Runs rule on the current drawing as the engine does: the context of a
  // normal run over floor kFloor and every type given.
  void SelectAll(CCheckContext& context, const std::vector<int>& comTypes, int checkType) {
    AcArray<int> checks, floors, types;
    checks.append(checkType);
    floors.append(kFloor);
    for (int t : comTypes) types.append(t);
    context.SetSelection(checks, floors, types);
    context.comTypes.RemoveAll();
    context.comFloors.RemoveAll();
    AcArray<AcDbObjectId> ids;
    SLPubFun::GetAllCustomEnt(db, ids);
    for (const AcDbObjectId& id : ids) {
      CQzAcEntity* e = nullptr;
      if (acdbOpenObject(e, id, AcDb::kForRead) != Acad::eOk) continue;
      context.comTypes.Add(e->GetComId(), e->GetComType());
      context.comFloors.Add(e->GetComId(), kFloor);
      e->close();
    }
    context.InvalidateIndexes();
  }
  AcDbDatabase* db = nullptr;
  fs::path root_;
  int nextComId_ = 100;
  int parmRow_ = 0;
};

}  // namespace rulestest
