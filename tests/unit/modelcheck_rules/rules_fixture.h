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
#include "suite/qzarxcore/CQzAcDbOpenAction.h"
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
 public:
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

  // A new, empty current drawing (for the cases of a table).
  void FreshDrawing() {
    EXPECT_EQ(db->qzNumOpenObjects(), 0);
    acDocManager->closeAll();
    ASSERT_EQ(acDocManager->appContextNewDocument(), Acad::eOk);
    db = acDocManager->curDocument()->database();
  }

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
  // A floor row of the floor table.
  void FloorRow(int id, int showId, const wchar_t* name, const wchar_t* height, int bottom) {
    using F = CProject_FloorTable::CFieldInfo;
    CAccessProject_FloorTable floors;
    auto set = floors.GetEmptyDataSet();
    const int r = set->InsertRow(0);
    set->SetAsInteger(F::id, r, id);
    set->SetAsInteger(F::showid, r, showId);
    set->SetAsString(F::lcmc, r, name);
    set->SetAsString(F::cg, r, height);
    set->SetAsInteger(F::ldmbg, r, bottom);
    ASSERT_TRUE(floors.SaveDataSet(*set));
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

  // A whole beam with one drawn piece per span and the group that ties
  // them ("GJSL_LIANG_<comid>"), as the sample draws beams. pieces gets the
  // pieces' ids in span order.
  AcDbObjectId BeamWithPieces(const AcGePoint3d& a, const AcGePoint3d& b, std::vector<double> cuts,
                              AcArray<AcDbObjectId>& pieces, double width = 300, int type = 101,
                              double bottom = 2400, double top = 3000) {
    const AcDbObjectId beam = Beam(a, b, cuts, width, type, bottom, top);
    const int comId = nextComId_;
    const AcGeVector3d dir = (b - a).normal();
    cuts.insert(cuts.begin(), 0.0);
    cuts.push_back(a.distanceTo(b));
    AcDbObjectIdArray members{beam};
    for (std::size_t i = 0; i + 1 < cuts.size(); ++i) {
      auto* piece = new CQzAcLiang();
      piece->SetCentLine(a + dir * cuts[i], a + dir * cuts[i + 1]);
      piece->SetWidth(width);
      const AcDbObjectId id = Add(piece, type, bottom, top, comId);
      pieces.append(id);
      members.append(id);
    }
    AcDbDictionary* groups = nullptr;
    db->getGroupDictionary(groups, AcDb::kForWrite);
    auto* group = new AcDbGroup(L"beam");
    AcDbObjectId groupId;
    const std::wstring name = std::wstring(kQzBeamGroupPrefix) + std::to_wstring(comId);
    EXPECT_EQ(groups->setAt(name.c_str(), group, groupId), Acad::eOk);
    groups->close();
    group->append(members);
    group->close();
    return beam;
  }

  // The context of a normal run over floor kFloor: the check type, and
  // the component types given (every type drawn on the current drawing when
  // none is given). The components' floors and types come from the drawing.
  void SelectAll(CCheckContext& context, int checkType, std::vector<int> comTypes = {}) {
    AcArray<int> checks, floors, types;
    checks.append(checkType);
    floors.append(kFloor);
    context.comTypes.RemoveAll();
    context.comFloors.RemoveAll();
    AcArray<AcDbObjectId> ids;
    SLPubFun::GetAllCustomEnt(db, ids);
    const bool allTypes = comTypes.empty();
    for (const AcDbObjectId& id : ids) {
      CQzAcEntity* e = nullptr;
      if (acdbOpenObject(e, id, AcDb::kForRead) != Acad::eOk) continue;
      context.comTypes.Add(e->GetComId(), e->GetComType());
      context.comFloors.Add(e->GetComId(), kFloor);
      if (allTypes) comTypes.push_back(e->GetComType());
      e->close();
    }
    for (int t : comTypes) types.append(t);
    context.SetSelection(checks, floors, types);
    context.InvalidateIndexes();
  }
  // Runs rule on the current drawing in a normal run (types as SelectAll).
  CheckFindingList Run(CheckEntAttr::CCheckAttr& rule, int checkType, std::vector<int> comTypes = {}) {
    SelectAll(context_, checkType, std::move(comTypes));
    rule.context = &context_;
    CheckFindingList out;
    rule.CheckFloor(kFloor, db, out);
    return out;
  }
  // Runs rule again as a re-check of previous (the findings of checkType).
  CheckFindingList Recheck(CheckEntAttr::CCheckAttr& rule, int checkType, const CheckFindingList& previous) {
    context_.recheck = 1;
    context_.previous.RemoveAll();
    CheckFindingList stamped;
    for (const ComIdErrorInfo& f : previous) {
      ComIdErrorInfo g(f);
      g.checkType = checkType;
      stamped.Add(g);
    }
    context_.previous.Merge(checkType, stamped);
    context_.InvalidateIndexes();
    rule.context = &context_;
    CheckFindingList out;
    rule.CheckFloor(kFloor, db, out);
    context_.recheck = 0;
    return out;
  }
  static std::vector<std::string> Messages(const CheckFindingList& out) {
    std::vector<std::string> m;
    for (const ComIdErrorInfo& f : out) m.push_back(f.message.ToUtf8());
    return m;
  }
  static AcDbHandle HandleOf(const AcDbObjectId& id) { return id.handle(); }
  static std::vector<AcDbHandle> Handles(const CheckFindingList& out) {
    std::vector<AcDbHandle> h;
    for (const ComIdErrorInfo& f : out) h.push_back(f.handle);
    return h;
  }

  CCheckContext context_;
  AcDbDatabase* db = nullptr;
  fs::path root_;
  int nextComId_ = 100;
  int parmRow_ = 0;
};

}  // namespace rulestest
