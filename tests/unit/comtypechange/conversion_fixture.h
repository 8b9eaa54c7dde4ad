// A project of its own in a temporary folder with the system data the type
// change reads (type parameters, section graphs, default bill items), two
// floors (1: show id 1 at 1000 mm; 2: the basement, show id -1), a current
// drawing, and helpers that file components with their parameters and draw
// their entities.
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "platform/acad/db/acdb.h"
#include "platform/acad/db/layer_table.h"
#include "platform/acad/docman/doc_manager.h"
#include "platform/acad/host_console.h"
#include "platform/text/encoding.h"
#include "platform/ui/scripted_ui_driver.h"
#include "suite/qzarxcore/CGUtilDb.h"
#include "suite/qzarxcore/CQzAcDbOpenAction.h"
#include "suite/qzcomps/CQZUI_Context.h"
#include "suite/qzentities/Qzentities.h"
#include "suite/qzprojdata/CProject_FloorTable.h"
#include "suite/qzprojdb/CAccessProject_ComParmsSet_ComIdTable.h"
#include "suite/qzprojdb/CAccessProject_ComponentExtraTables.h"
#include "suite/qzprojdb/CAccessProject_ComponentsTable.h"
#include "suite/qzprojdb/CAccessProject_FloorTable.h"
#include "suite/qzprojdb/CSLComponentManager.h"
#include "suite/qzprojdb/ProjectSession.h"
#include "tools/GjLxChangeLogic.h"

namespace gjlx_test {

// The path's narrow string is taken as UTF-8, so a temporary folder with non-ASCII letters in its
// path still reaches the project calls whole.
inline CString Wide(const std::filesystem::path& p) { return CString(qzplat::Utf8ToWide(p.string())); }
inline std::string U8(const CString& s) { return s.ToUtf8(); }

// CChangeComTypeConfig is handed its XML as code page 936 bytes, so the wide configuration text
// passes through here first.
inline std::string Ansi(const wchar_t* text) {
  std::string out;
  qzplat::WideToCp936(text, out);
  return out;
}

// The configuration of the tests: pairs of every kind the conversion meets.
inline const wchar_t* kConfig = LR"(<Root>
  <Header Name="梁\100;柱\200;基础\500;梁\100;" Help="帮助">
    <S Name="框架梁" ComType="101" Default="次梁">
      <T Name="次梁" ComType="102">
        <ChangeComParm>
          <P FromParmName="kj" ToParmName="kj" ChangeFlag="0"/>
          <P FromParmName="框架梁转换" ToParmName="bz" ChangeFlag="1"/>
          <P FromParmName="b" ToParmName="bv" ChangeFlag="2"/>
        </ChangeComParm>
        <ChangeVectorParm>
          <R FromVectorid="10101" ToVectorid="10201" Mode="0">
            <P FromVectorParm="b" ToVectorParm="b" ChangeFlag="0"/>
            <P FromVectorParm="b|h:b+h" ToVectorParm="zc" ChangeFlag="2"/>
            <P FromVectorParm="T" ToVectorParm="kind" ChangeFlag="1"/>
          </R>
        </ChangeVectorParm>
      </T>
      <T Name="井字梁" ComType="104"/>
    </S>
    <S Name="井字梁" ComType="104" Default="框架梁"><T Name="框架梁" ComType="101"/></S>
    <S Name="框架柱" ComType="201" Default="暗柱"><T Name="暗柱" ComType="203"/></S>
    <S Name="暗柱" ComType="203" Default="框架柱"><T Name="框架柱" ComType="201"/></S>
    <S Name="独立基础" ComType="501" Default="桩承台"><T Name="桩承台" ComType="504"/></S>
    <S Name="基础梁" ComType="503" Default="框架梁"><T Name="框架梁" ComType="101"/></S>
    <S Name="桩承台" ComType="504" Default="独立基础"><T Name="独立基础" ComType="501">
      <ChangeVectorParm><R FromVectorid="50401" ToVectorid="50101" Mode="0"/></ChangeVectorParm></T></S>
    <S Name="条基" ComType="512" Default="独立基础"><T Name="独立基础" ComType="501"/></S>
  </Header>
</Root>)";

// One parameter row: name, value, display name, input mode.
struct Parm {
  // The defaults give a row without a display name and with input mode 0, the mode that the rows
  // of ComTypeParms.tsv have too. A test that wants a parameter to differ in mode from its target
  // must say so, as FileBeam does with "1" for gj and stcj.
  const wchar_t* name;
  const wchar_t* value;
  const wchar_t* display = L"";
  const wchar_t* inputMode = L"0";
};

// The helpers are public because free functions use them as well: FileBeam takes a ConversionTest&
// and calls File on it.
class ConversionTest : public ::testing::Test {
 public:
  // These are floor ids, the key that components and the current floor are set by. The show id is
  // a separate column, so the basement is filed and selected as 2, not as -1.
  static constexpr int kFloor = 1;     // show id 1, floor surface at 1000 mm
  static constexpr int kBasement = 2;  // show id -1

  void SetUp() override {
    qzplat::HostConsole::Instance().Reset();
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // Suite, test name and process id together keep test processes that run side by side out of
    // each other's folders. Parameterised tests carry '/' in their names, which would otherwise
    // split the name into nested folders, hence the replacement below.
    std::string name = std::string("gjlx_") + info->test_suite_name() + "_" + info->name();
    for (char& c : name)
      if (c == '/') c = '_';
    dir_ = std::filesystem::temp_directory_path() / (name + "_" + std::to_string(::getpid()));
    // Process ids come round again, so a folder left by an aborted run may already exist. It has
    // to go before the tables are written, or old project files would mix with the new ones.
    std::filesystem::remove_all(dir_);
    // The tables are written before OpenProject, which is given the sysdata folder.
    WriteSysData();
    CString error;
    ASSERT_TRUE(qzsuite::CreateProject(Wide(dir_ / "project"), error)) << U8(error);
    ASSERT_TRUE(qzsuite::OpenProject({Wide(dir_ / "project"), Wide(dir_ / "sysdata"), Wide(dir_)}, error))
        << U8(error);
    // The floor rows go into the open project, so this must follow OpenProject, and the floor has
    // to exist before it is made current.
    AddFloors();
    CSLComponentManager::Instance()->SetCurFloorID(kFloor);
    CQZUI_Context::Instance()->SetSoftRunMode(0);
    ASSERT_EQ(acDocManager->appContextNewDocument(), Acad::eOk);
    // The database belongs to the new document and can only be fetched once that document is
    // current; closeAll in TearDown ends its life, so nothing here deletes it.
    db = curDoc()->database();
    // Message boxes that a test did not script are let through. A test that cares about one
    // scripts it with ExpectMessageBox and checks the boxes shown afterwards.
    ui.AllowUnexpectedMessageBoxes(true);
  }
  void TearDown() override {
    // The count of open objects has to be read while the document still lives, because closing it
    // takes the database away. A test or a conversion that forgets to close an entity, layer
    // record or table shows up here.
    EXPECT_EQ(db->qzNumOpenObjects(), 0) << "every object opened is closed again";
    acDocManager->closeAll();
    qzsuite::CloseProject();
    qzplat::HostConsole::Instance().Reset();
    std::error_code ec;
    // The overload with an error code does not throw, so a file that cannot be removed does not
    // end the run during clean-up.
    std::filesystem::remove_all(dir_, ec);
  }

  // Parent folders are made on demand, so callers can name a file in a folder that does not exist
  // yet. Binary mode keeps the line ends and the UTF-8 bytes as written.
  void WriteFile(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
  }

  void WriteSysData() {
    const auto data = dir_ / "sysdata" / "界面数据";
    // Type 102 alone has a full parameter list, since the detailed carry-over tests convert into
    // it; the other types get just VectorID. The values here differ from those in FileBeam (kj 1
    // against 3, TQD C30 against C35), so an expected value tells whether it came from the old
    // component or from these defaults.
    WriteFile(data / "ComTypeParms.tsv",
              "comtype\tparmname\tparmvalue\tparmdisplayname\tparmtype\tInputMode\tSortID\n"
              "102\tVectorID\t0\t截面图号\t1\t0\t1\n"
              "102\tVectorID_Gj\t0\t钢筋截面图号\t1\t0\t2\n"
              "102\tkj\t1\t跨数\t1\t0\t3\n"
              "102\tbz\t\t备注\t1\t0\t4\n"
              "102\tbv\t0\t梁宽\t1\t0\t5\n"
              "102\tTQD\tC30\t混凝土强度等级\t1\t0\t6\n"
              "102\tgj\tA8@200\t箍筋\t3\t0\t7\n"
              "102\tstcj\t2C18\t上部通长筋\t3\t0\t8\n"
              "102\txbtcj\t2C18\t下部通长筋\t3\t0\t9\n"
              "102\tdbg\t0\t工程 底标高(mm)\t1\t0\t10\n"
              "101\tVectorID\t0\t截面图号\t1\t0\t1\n"
              "104\tVectorID\t0\t截面图号\t1\t0\t1\n"
              "201\tVectorID\t0\t截面图号\t1\t0\t1\n"
              "203\tVectorID\t0\t截面图号\t1\t0\t1\n"
              "501\tVectorID\t0\t截面图号\t1\t0\t1\n"
              "504\tVectorID\t0\t截面图号\t1\t0\t1\n");
      // Graph numbers are the type times 100 plus a running number, 102 giving 10201. A shift by
      // the type difference therefore lands on a listed graph: 10199 + (104 - 101) x 100 = 10499.
      // Neither of these two stands in a rule of kConfig. The remark column is filled for 50101
      // and 50401 alone, which the remark test relies on.
      WriteFile(data / "VectorGraphs.tsv",
              "vectorid\tcomtype\tname\tbz\tparms\n"
              "10101\t101\t矩形框架梁\t\tb=300;h=600\n"
              "10201\t102\t矩形次梁\t\tb=250;h=500;zc=0;kind=\n"
              "10401\t104\t井字梁\t\tb=250;h=500\n"
              "20101\t201\t矩形柱\t\tb=500;h=500\n"
              "20301\t203\t暗柱\t\tbw=200\n"
              "50101\t501\t独立基础\t阶形独立基础\thd=600\n"
              "50401\t504\t桩承台\t两桩承台\thd=800\n"
              "10199\t101\t无规则框架梁\t\tb=300\n"
              "10499\t104\t无规则井字梁\t\tb=300\n");
    // Bill rows exist for type 102 alone, one of each qddetype. A component that became a
    // secondary beam thus has exactly two rows, and more would mean they were given twice.
    WriteFile(data / "DefaultQD.tsv",
              "comtype\tqddetype\tcode\tname\tunit\n"
              "102\t0\t010503002001\t矩形梁\tm3\n"
              "102\t1\t5-20\t现浇混凝土矩形梁\tm3\n");
  }

  void AddFloors() {
    using F = CProject_FloorTable::CFieldInfo;
    CAccessProject_FloorTable floors;
    auto set = floors.GetEmptyDataSet();
    for (const auto& [id, show, name, ldmbg] :
         std::vector<std::tuple<int, int, const wchar_t*, int>>{{kFloor, 1, L"1", 1000}, {kBasement, -1, L"-1", -3000}}) {
      const int r = set->InsertRow(0);
      set->SetAsInteger(F::id, r, id);
      set->SetAsInteger(F::showid, r, show);
      set->SetAsString(F::lcmc, r, name);
      set->SetAsInteger(F::cg, r, 3000);
      // The floor surface enters the conversion of project elevations: 5000 on the floor at 1000
      // becomes 4000.
      set->SetAsInteger(F::ldmbg, r, ldmbg);
    }
    ASSERT_TRUE(floors.SaveDataSet(*set)) << U8(floors.GetLastError());
  }

  // A component row with its parameters and section-graph parameters.
  void File(int comId, int comType, const wchar_t* name, const std::vector<Parm>& parms,
            const std::vector<std::pair<const wchar_t*, const wchar_t*>>& vector = {}, int floorId = kFloor) {
    using C = CProject_ComponentsTable::CFieldInfo;
    using P = CProject_ComParmsSet_ComIdTable::CFieldInfo;
    CAccessProject_ComponentsTable coms;
    auto set = coms.GetEmptyDataSet();
    const int r = set->InsertRow(0);
    set->SetAsInteger(C::id, r, comId);
    set->SetAsInteger(C::floorid, r, floorId);
    set->SetAsInteger(C::comtype, r, comType);
    set->SetAsString(C::comname, r, name);
    ASSERT_TRUE(coms.SaveDataSet(*set)) << U8(coms.GetLastError());
    CAccessProject_ComParmsSet_ComIdTable access;
    auto rows = access.GetEmptyDataSet();
    int sort = 0;
    for (const Parm& p : parms) {
      const int pr = rows->InsertRow(0);
      // Row ids are built from the component id so that components do not collide: component 11
      // gets 1100, 1101 and so on. This holds for fewer than 100 parameters each. SortID is raised
      // in the last setter, so it starts at 1 while the id's suffix starts at 0.
      rows->SetAsInteger(P::id, pr, comId * 100 + sort);
      rows->SetAsInteger(P::comid, pr, comId);
      rows->SetAsString(P::parmname, pr, p.name);
      rows->SetAsString(P::parmvalue, pr, p.value);
      rows->SetAsString(P::parmdisplayname, pr, p.display);
      rows->SetAsString(P::InputMode, pr, p.inputMode);
      rows->SetAsInteger(P::SortID, pr, ++sort);
    }
    ASSERT_TRUE(access.SaveDataSet(*rows)) << U8(access.GetLastError());
    // The graph parameter rows carry no component id of their own; it is passed beside them when
    // the set is stored. With no pairs given, an empty set is stored.
    auto vrows = CAccessProject_VectorParmsTable().GetEmptyDataSet();
    for (const auto& [n, v] : vector) {
      const int vr = vrows->InsertRow(0);
      vrows->SetAsString(L"parmname", vr, n);
      vrows->SetAsString(L"parmvalue", vr, v);
    }
    ASSERT_TRUE(CSLComponentManager::Instance()->SetVectorParmDataSet(comId, *vrows));
  }

  // Calling this again for an existing layer changes nothing, so several entities can share a
  // layer name.
  void MakeLayer(const wchar_t* name) {
    AcDbLayerTable* layers = nullptr;
    ASSERT_EQ(db->getLayerTable(layers, AcDb::kForWrite), Acad::eOk);
    if (!layers->has(name)) {
      auto* record = new AcDbLayerTableRecord();
      record->setName(name);
      EXPECT_EQ(layers->add(record), Acad::eOk);
      // Once added, the record belongs to the layer table and is closed, not deleted. Record and
      // table must both be closed, or the count of open objects in TearDown would not be zero.
      record->close();
    }
    layers->close();
  }

  // The layer is made first so that the name given to the entity exists in the drawing. Callers
  // pass a newly created entity and afterwards work with the returned id, opening the entity again
  // through it.
  AcDbObjectId Add(CQzAcEntity* e, int comId, int comType, const wchar_t* layer = L"0") {
    MakeLayer(layer);
    e->SetComId(comId);
    e->SetComType(comType);
    e->setLayer(layer);
    AcDbObjectId id;
    EXPECT_EQ(CGUtilDb::append(e, id, db), 1);
    return id;
  }
  AcDbObjectId Column(int comId, int comType, double x, double y, const wchar_t* layer = L"0") {
    // The hundreds of the type pick the entity class: 504 gives CQzAcZhuDun, another 5xx such as
    // 501 gives CQzAcDuJi, and the rest, such as 201, give CQzAcPole. The casts to the common base
    // are needed because the branches of ?: must agree on one type.
    auto* c = comType / 100 == 5 ? (comType == 504 ? static_cast<CQzAcDotEnt*>(new CQzAcZhuDun())
                                                   : static_cast<CQzAcDotEnt*>(new CQzAcDuJi()))
                                 : static_cast<CQzAcDotEnt*>(new CQzAcPole());
    c->SetInsertPt(AcGePoint3d(x, y, 0));
    c->SetSize(500, 500);
    return Add(c, comId, comType, layer);
  }

  // A logic over the test configuration, on the current floor's filter.
  std::unique_ptr<CGjLxChangeLogic> Logic(bool basement = false) {
    // Integer division drops the last two digits, so 504 becomes 500 and the predicate is false,
    // while 203 becomes 200 and it is true. Tests that convert foundation types pass basement =
    // true and make the basement the current floor.
    ChangeComTypeFloorFilter filter{basement, [](int t) { return t / 100 * 100 != 500; }};
    return std::make_unique<CGjLxChangeLogic>(std::make_unique<CChangeComTypeConfig>(Ansi(kConfig), filter, 5));
  }

  // The component's parameter value, "" when it has none; "<none>" when the
  // name is absent.
  static std::string Value(int comId, const wchar_t* name) {
    // Dataset rows count from 1, so the loop runs up to and including GetRowCount. A missing set
    // ends the loop at once and reads like a missing name.
    auto set = CSLComponentManager::Instance()->GetComParmDataSet(comId);
    for (int r = 1; set && r <= set->GetRowCount(); ++r)
      if (set->GetAsString(L"parmname", r) == name) return U8(set->GetAsString(L"parmvalue", r));
    return "<none>";
  }
  static std::string VectorValue(int comId, const wchar_t* name) {
    // The section-graph parameters are read from the project table itself, so the answer is what
    // was stored.
    auto set = CAccessProject_VectorParmsTable().GetVectorParmDataSet(comId);
    for (int r = 1; set && r <= set->GetRowCount(); ++r)
      if (set->GetAsString(L"parmname", r) == name) return U8(set->GetAsString(L"parmvalue", r));
    return "<none>";
  }
  static std::string Name(int comId) { return U8(CSLComponentManager::Instance()->GetComName(comId)); }
  static int Type(int comId) { return CSLComponentManager::Instance()->GetComType(comId); }

  qzplat::ScriptedUiDriver ui;
  std::filesystem::path dir_;
  // Set by SetUp from the current document and not owned here.
  AcDbDatabase* db = nullptr;
};

}  // namespace gjlx_test
