// A project in a temporary folder with four floors, a current drawing (the
// source, floor 2) and a target drawing in memory; helpers file component
// rows with their data and draw their entities.
//   floor 1 "-1": under the base floor, -3600 .. 0
//   floor 2 "1":  the current floor, 0 .. 3300
//   floor 3 "2":  3300 .. 6600
//   floor 4 "3~5": three storeys, 6600 .. 9900
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/acad/db/acdb.h"
#include "platform/acad/docman/doc_manager.h"
#include "platform/acad/host_console.h"
#include "platform/text/encoding.h"
#include "platform/ui/scripted_ui_driver.h"
#include "suite/qzarxcore/CGUtilDb.h"
#include "suite/qzentities/Qzentities.h"
#include "suite/qzprojdb/CAccessProject_ComParmsSet_ComIdTable.h"
#include "suite/qzprojdb/CAccessProject_ComponentExtraTables.h"
#include "suite/qzprojdb/CAccessProject_ComponentsTable.h"
#include "suite/qzprojdb/CAccessProject_FloorTable.h"
#include "suite/qzprojdb/CSLComponentManager.h"
#include "suite/qzprojdb/ProjectSession.h"
#include "tests/unit/support/drawing_helpers.h"
#include "tests/unit/support/test_project.h"

namespace floorcopy_test {

using qztest::support::Wide;
inline std::string U8(const CString& s) { return s.ToUtf8(); }

class FloorCopyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    qzplat::HostConsole::Instance().Reset();
    dir_ = qztest::support::TestFolder("floorcopy_");
    ASSERT_TRUE(qztest::support::CreateAndOpenProject(dir_));
    // The arguments are id, shown number, name, height and bottom. Each bottom is the one below
    // plus its height, as in -3600 + 3600 = 0. Ids and shown numbers differ, so floor id 3 is
    // shown as "2"; the copy functions are given ids.
    AddFloor(1, -1, L"-1", 3600, -3600);
    AddFloor(2, 1, L"1", 3300, 0);
    AddFloor(3, 2, L"2", 3300, 3300);
    AddFloor(4, 3, L"3~5", 3300, 6600);
    CSLComponentManager::Instance()->SetCurFloorID(2);
    ASSERT_EQ(acDocManager->appContextNewDocument(), Acad::eOk);
    source = curDoc()->database();
    // The target is a side database with default contents, so it has a model space but no
    // document, and it is not the current drawing.
    target = std::make_unique<AcDbDatabase>(true, true);
  }
  void TearDown() override {
    // Open objects are counted before the documents are closed, because closing them destroys the
    // database behind source.
    EXPECT_EQ(source->qzNumOpenObjects(), 0) << "every object opened is closed again";
    if (target) {
      EXPECT_EQ(target->qzNumOpenObjects(), 0);
    }
    target.reset();
    acDocManager->closeAll();
    // The project is closed before its folder is removed, since an open database file could block
    // the deletion. The error code keeps a failed removal from throwing.
    qzsuite::CloseProject();
    qzplat::HostConsole::Instance().Reset();
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }

  void AddFloor(int id, int showId, const wchar_t* name, int height, int bottom) {
    using F = CProject_FloorTable::CFieldInfo;
    CAccessProject_FloorTable floors;
    auto set = floors.GetEmptyDataSet();
    // InsertRow returns the index of the new row, which the setters below need. Rows count from 1,
    // as the reading loops further down show.
    const int r = set->InsertRow(0);
    set->SetAsInteger(F::id, r, id);
    set->SetAsInteger(F::showid, r, showId);
    set->SetAsString(F::lcmc, r, name);
    set->SetAsInteger(F::cg, r, height);
    set->SetAsInteger(F::ldmbg, r, bottom);
    ASSERT_TRUE(floors.SaveDataSet(*set)) << U8(floors.GetLastError());
  }

  // A component row with parameters "b" = width and TQD; returns its id.
  int Component(int floorId, int type, const CString& name, const CString& width = L"500") {
    CAccessProject_ComponentsTable coms;
    int id = 0;
    // The row is filed first because the parameters refer to the id it returns.
    EXPECT_TRUE(coms.InsertComponent(type, floorId, name, id));
    using P = CProject_ComParmsSet_ComIdTable::CFieldInfo;
    CAccessProject_ComParmsSet_ComIdTable parms;
    auto set = parms.GetEmptyDataSet();
    // Width is the one parameter a caller can vary; TQD is C30 for every component made here.
    const wchar_t* rows[][2] = {{L"b", width.GetString()}, {L"TQD", L"C30"}};
    for (auto& row : rows) {
      const int r = set->InsertRow(0);
      set->SetAsInteger(P::comid, r, id);
      set->SetNull(P::id, r);  // the table gives the row its id
      set->SetAsString(P::parmname, r, row[0]);
      set->SetAsString(P::parmvalue, r, row[1]);
    }
    EXPECT_TRUE(parms.SaveDataSet(*set)) << U8(parms.GetLastError());
    return id;
  }
  // Bill/quota rows, a section-graph parameter, a remark and a rebar graphic.
  void GiveData(int comId, const CString& tag) {
    using Q = CProject_ComponentQDDETable::CFieldInfo;
    // The tag is built into the code, the section value, the remark and the rebar bytes, so a
    // mix-up between components with different tags shows in DataOf. With tag "S" the code is
    // 010502001S and L1 is 300S.
    CAccessProject_ComponentQDDETable qdde;
    auto rows = qdde.GetEmptyDataSet();
    const int r = rows->InsertRow(0);
    rows->SetAsInteger(Q::qddetype, r, 0);
    rows->SetAsString(Q::code, r, L"010502001" + tag);
    rows->SetAsString(Q::name, r, L"矩形柱");
    EXPECT_TRUE(qdde.SetComID_NewQDDEDataSet(comId, *rows));
    using V = CProject_VectorParmsTable::CFieldInfo;
    CAccessProject_VectorParmsTable vectors;
    auto vrows = vectors.GetEmptyDataSet();
    const int v = vrows->InsertRow(0);
    vrows->SetAsString(V::parmname, v, L"L1");
    vrows->SetAsString(V::parmvalue, v, L"300" + tag);
    EXPECT_TRUE(vectors.SetVectorParmDataSet(comId, *vrows));
    EXPECT_TRUE(CAccessProject_ComponentsTable().SetComponentBz(comId, L"备注" + tag));
    const std::string bytes = "rebar:" + U8(tag);
    // The length is passed along with the bytes, without a terminating zero, so DataOf has to
    // build its string from the size as well.
    EXPECT_TRUE(CAccessProject_OwnGangjinVectorTable().SetOwnGangJinVector(
        comId, reinterpret_cast<const BYTE*>(bytes.data()), static_cast<int>(bytes.size())));
  }
  CString Param(int comId, const wchar_t* name) {
    // A parameter that is not found gives an empty text, the same as one stored empty.
    auto set = CSLComponentManager::Instance()->GetComParmDataSet(comId);
    for (int r = 1; set && r <= set->GetRowCount(); ++r)
      if (set->GetAsString(L"parmname", r) == name) return set->GetAsString(L"parmvalue", r);
    return L"";
  }
  // The data of a component as one text, for comparisons.
  CString DataOf(int comId) {
    // Each kind of data adds its own labelled part, and missing rows add nothing. A component
    // filled with tag "S" reads "b=500 TQD=C30 qd=010502001S L1=300S bz=备注S rebar:S". Neither name
    // nor id is included, so KZ1 and KZ1_1 can compare equal.
    CAccessProject_ComponentsTable coms;
    CString text = L"b=" + Param(comId, L"b") + L" TQD=" + Param(comId, L"TQD");
    auto qdde = coms.GetQDDEDataSet(comId);
    for (int r = 1; qdde && r <= qdde->GetRowCount(); ++r) text += L" qd=" + qdde->GetAsString(L"code", r);
    auto vectors = coms.GetVectorParmDataSet(comId);
    for (int r = 1; vectors && r <= vectors->GetRowCount(); ++r)
      text += L" " + vectors->GetAsString(L"parmname", r) + L"=" + vectors->GetAsString(L"parmvalue", r);
    text += L" bz=" + coms.GetComponentBz(comId);
    BYTE* buffer = nullptr;
    int size = 0;
    if (CAccessProject_OwnGangjinVectorTable().GetOwnGangjinVector(comId, buffer, size))
      text += L" " + CString(qzplat::Utf8ToWide(std::string(reinterpret_cast<char*>(buffer), size)).c_str());
    // The buffer is handed over to the caller and must be freed here. It starts as null, so the
    // delete is harmless if nothing was returned.
    delete[] buffer;
    return text;
  }
  int CountComponents(int floorId) {
    auto set = CAccessProject_ComponentsTable().GetDataSet();
    int n = 0;
    // The comparison adds 1 for a row of the wanted floor and 0 otherwise. The table is read again
    // at each call, so counts taken before and after a copy can be compared.
    for (int r = 1; set && r <= set->GetRowCount(); ++r) n += set->GetAsInteger(L"floorid", r) == floorId;
    return n;
  }

  AcDbObjectId Add(AcDbDatabase* db, CQzAcEntity* e, int comId, int type, double bottom, double top,
                   const CString& name = L"") {
    e->SetComId(comId);
    e->SetComType(type);
    e->SetBG(bottom, top);
    // Without a name the entity takes its component's, which keeps drawing and project rows in
    // step.
    e->SetName(name.IsEmpty() ? CSLComponentManager::Instance()->GetComName(comId) : name);
    // Every database other than source is taken to be floor 3. An entity drawn for another floor
    // would need its floor id set by the caller.
    e->SetFloorId(db == source ? 2 : 3);
    AcDbObjectId id;
    // Expects a new entity that belongs to no database yet; the append hands it over to db, so
    // callers go on with the returned id and not the pointer.
    EXPECT_EQ(CGUtilDb::append(e, id, db), 1);
    return id;
  }
  AcDbObjectId Column(AcDbDatabase* db, int comId, double x, double y, double bottom, double top,
                      double size = 500) {
    auto* c = new CQzAcPole();
    // The insertion point has z = 0, as the height comes from bottom and top through SetBG in Add.
    // The type is fixed at 201 and has to match the component passed in.
    c->SetInsertPt(AcGePoint3d(x, y, 0));
    c->SetSize(size, size);
    return Add(db, c, comId, 201, bottom, top);
  }
  AcDbObjectId Wall(AcDbDatabase* db, int comId, double x0, double y0, double x1, double y1, double bottom,
                    double top, double thickness = 240) {
    auto* w = new CQzAcWall();
    w->SetCentLine(AcGePoint3d(x0, y0, 0), AcGePoint3d(x1, y1, 0));
    w->SetQH(thickness);
    // Walls made here have type 304, so comId should name a component filed with that type.
    return Add(db, w, comId, 304, bottom, top);
  }
  AcDbObjectId Slab(AcDbDatabase* db, int comId, double x0, double y0, double x1, double y1, double top) {
    AcDbPolyline pl;
    qztest::support::ClosePolylineThrough(pl, qztest::support::RectangleCorners(x0, y0, x1, y1));
    auto* s = new CQzAcBan();
    s->SetOutline(pl);
    s->SetHD(120);
    // The thickness of 120 is taken off the top to get the bottom, so a slab with its top at 3300
    // starts at 3180. The local polyline just supplies the outline and is not added to the
    // drawing.
    return Add(db, s, comId, 401, top - 120, top);
  }
 public:
  // Public and static so that free functions such as Components can use it without a fixture
  // object.
  static AcDbObjectIdArray ModelSpace(AcDbDatabase* db) {
    AcDbObjectIdArray ids;
    // The iterator is allocated for the caller, so the unique_ptr frees it once the ids are
    // collected.
    std::unique_ptr<AcDbBlockTableRecordIterator> it(CGUtilDb::GetModelSpaceRecordIterator(db));
    for (it->start(); !it->done(); it->step()) {
      AcDbObjectId id;
      if (it->getEntityId(id) == Acad::eOk) ids.append(id);
    }
    return ids;
  }

 protected:
  std::filesystem::path dir_;
  // Not owned: it belongs to the open document and is invalid once that closes. The target below
  // has no document and is owned by the fixture.
  AcDbDatabase* source = nullptr;
  std::unique_ptr<AcDbDatabase> target;
};

}  // namespace floorcopy_test
