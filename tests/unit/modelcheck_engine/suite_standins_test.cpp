// The suite's services the model check leans on, as this system's stand-ins
// compute them: drawing databases and their component ids and relations,
// file copies, rebar-notation patterns, the floors' rebar defaults, and the
// project database's newer tables.
#include <gtest/gtest.h>

#include "modelcheck_fixture.h"
#include "platform/acad/db/open_object.h"
#include "suite/qzarxcore/QzFunEnt.h"
#include "suite/qzcomps/CQzComParamsOpr.h"
#include "suite/qzlogic/CCmdLogic.h"
#include "suite/qzlogic/CLogicDwg_Control.h"
#include "suite/qzprojdb/CAccessProject_FloorGJXXInfoTable.h"
#include "suite/qzquantui/uifunction/SL_UIFunction.h"

namespace mctest {
namespace {

// Pins down what the check may expect of the services beneath it, above all in their return values
// and in what they leave untouched on failure. The drawing tests write a floor file or fill a
// database in memory, call a service and look at ids, ownership and hosts; the others feed in
// notations, floor defaults or a project file made to look old. Output arguments mostly start with
// a marker such as -1, 99 or "kept", so a value that was written, appended to or left alone can be
// told apart.
class StandInTest : public ProjectFixture {};

TEST_F(StandInTest, ComponentIdsOfADrawingComeInDrawingOrderWithRepeats) {
  AddFloor(1, 1, L"1");
  // The entity with component id -1 belongs to no component and is passed over. The 7 is counted
  // twice, because repeats are left for the caller to remove.
  WriteFloorDrawing(1, {7, -1, 3, 7});
  int owned = -1;
  AcDbDatabase* db = CLogicDwg_Control::Instance()->GetDWGFileDataBase(Wide(ProjectDir() / "floor_1.dwg"), owned);
  ASSERT_NE(db, nullptr);
  EXPECT_EQ(owned, 1) << "read for the caller";
  AcArray<int> ids{99};
  // The return value counts what this call appended, so it is 3 although the list then holds 4
  // entries with the 99 in front.
  EXPECT_EQ(SLPubFun::GetComIdOnDb(db, ids), 3);
  EXPECT_EQ(ids, (AcArray<int>{99, 7, 3, 7}));
  // An ownership flag of 1 makes the caller responsible for deleting the database.
  delete db;
  owned = -1;
  EXPECT_EQ(CLogicDwg_Control::Instance()->GetDWGFileDataBase(Wide(ProjectDir() / "none.dwg"), owned), nullptr);
  // A file that is not there gives a null database and resets the flag to 0, so the caller has
  // nothing to delete.
  EXPECT_EQ(owned, 0);
  EXPECT_EQ(SLPubFun::GetComIdOnDb(nullptr, ids), 0);
}

TEST_F(StandInTest, AnOpenDocumentsDatabaseIsHandedOutAsTheDocuments) {
  AddFloor(1, 1, L"1");
  WriteFloorDrawing(1, {5});
  const CString path = Wide(ProjectDir() / "floor_1.dwg");
  ASSERT_EQ(acDocManager->appContextOpenDocument(path), Acad::eOk);
  int owned = -1;
  // Spelled with "\" separators, as the suite builds paths.
  CString suitePath = path;
  suitePath.Replace(L'/', L'\\');
  // The very database of the open document comes back, not a second reading of the file. With the
  // flag at 0 the caller must not delete it, as the document still uses it.
  EXPECT_EQ(CLogicDwg_Control::Instance()->GetDWGFileDataBase(suitePath, owned), acDocManager->curDocument()->database());
  EXPECT_EQ(owned, 0);
}

TEST_F(StandInTest, RelationsGiveAnOpeningTheWallItLiesInAndDropHostsThatAreGone) {
  AcDbDatabase db(true, true);
  auto* wall = new CQzAcWall();
  wall->SetCentLine(AcGePoint3d(0, 0, 0), AcGePoint3d(6000, 0, 0));
  wall->SetQH(240);
  wall->SetComType(304);
  AcDbObjectId wallId, doorId, lintelId, goneId;
  ASSERT_EQ(CGUtilDb::append(wall, wallId, &db), 1);
  auto* door = new CQzAcDwhEnt();
  // The door's line from x = 1000 to 2000 lies on the wall's line from 0 to 6000, which is what
  // makes that wall its host. The second wall is far off at y = 5000 and no candidate.
  door->SetCentLine(AcGePoint3d(1000, 0, 0), AcGePoint3d(2000, 0, 0));
  door->SetComType(601);
  ASSERT_EQ(CGUtilDb::append(door, doorId, &db), 1);
  auto* gone = new CQzAcWall();
  gone->SetCentLine(AcGePoint3d(0, 5000, 0), AcGePoint3d(10, 5000, 0));
  ASSERT_EQ(CGUtilDb::append(gone, goneId, &db), 1);
  auto* lintel = new CQzAcGuoLiang();
  lintel->SetHostObjId(goneId);
  ASSERT_EQ(CGUtilDb::append(lintel, lintelId, &db), 1);
  // Erased only after the lintel has taken it as host, so the lintel is left holding the id of an
  // object that is gone.
  ASSERT_TRUE(QzFun::ent::Erase(goneId));

  // Two entities change: the door gains its wall and the lintel loses its erased host.
  EXPECT_EQ(CCmdLogic::Instance()->UpdateRelationAll(&db), 2);
  CQzAcEntity* e = nullptr;
  AcDbObjectId host;
  ASSERT_EQ(acdbOpenObject(e, doorId, AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(e->GetHostObjId(host), 1);
  EXPECT_EQ(host, wallId);
  // Closed before the next update, because an object still open for reading cannot be opened for
  // writing.
  e->close();
  ASSERT_EQ(acdbOpenObject(e, lintelId, AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(e->GetHostObjId(host), 0) << "its host was erased";
  e->close();
  EXPECT_EQ(CCmdLogic::Instance()->UpdateRelationAll(&db), 0) << "nothing left to change";
  EXPECT_EQ(CCmdLogic::Instance()->UpdateRelationAll(nullptr), 0);
}

TEST_F(StandInTest, CopiesReplaceTheTargetAndAFailedCopyLeavesItAsItWas) {
  const fs::path a = root_ / "a.txt", b = root_ / "b.txt";
  // The stream is a temporary that closes at the end of the statement, so the text is on disk
  // before the copy starts.
  std::ofstream(a) << "new";
  std::ofstream(b) << "old";
  // The hook makes each copy fail until it is cleared with nullptr below; left in place, it would
  // also fail the copies that are meant to succeed.
  QzMfc::Fun::SetCopySimFileFault([](const CString&, const CString&) { return true; });
  EXPECT_FALSE(QzMfc::Fun::CopySimFile(Wide(a), Wide(b), 0));
  std::ifstream in1(b);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in1), {}), "old");
  QzMfc::Fun::SetCopySimFileFault(nullptr);
  EXPECT_FALSE(QzMfc::Fun::CopySimFile(Wide(a), Wide(b), 1)) << "flag 1 keeps an existing target";
  EXPECT_TRUE(QzMfc::Fun::CopySimFile(Wide(a), Wide(b), 0));
  std::ifstream in2(b);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in2), {}), "new");
}

TEST(RebarPatternTest, EachParameterHasTheNotationOfWhatItHolds) {
  // Bars need a count, a grade letter and a diameter: "4C22" passes, while "C22" lacks the count,
  // "4C" the diameter, and X is no grade letter. Stirrups need a letter, a diameter and a spacing
  // after "@"; a second spacing after "/" and a leg count in brackets may follow. A leading count
  // passes for gj but not for dbgj. Case and outer blanks do not matter, in the parameter name or
  // the value.
  const struct {
    const wchar_t* parm;
    const wchar_t* value;
    bool matches;
  } cases[] = {
      {L"jbzj", L"4C22", true},       {L"jbzj", L"2C25+2C22", true},   {L"sbtcj", L"6C25 4/2", true},
      {L"jbzj", L"4C", false},        {L"jbzj", L"C22", false},        {L"sbtcj", L"4X22", false},
      {L"gj", L"A8@100/200", true},   {L"gj", L"A8@100/200(4)", true}, {L"gj", L"10c10@150", true},
      {L"gj", L"A8@100/", false},     {L"gj", L"A8-100", false},       {L"GJ", L" a8@200 ", true},
      {L"sbgj", L"C12@200", true},    {L"spfbj", L"C10@", false},      {L"dbgj", L"2C12@200", false},
      {L"sbgj", L"", false},
  };
  for (const auto& c : cases) {
    const CString pattern = CQzComParamsOpr::GetCheckReg(201, c.parm, L"");
    ASSERT_FALSE(pattern.IsEmpty()) << CString(c.parm).ToUtf8();
    EXPECT_EQ(SL_UIFunction::CheckRegex_RegName(c.value, pattern) != 0, c.matches)
        << CString(c.parm).ToUtf8() << " " << CString(c.value).ToUtf8();
  }
  // A parameter without a rebar notation gets an empty pattern, which tells the caller that there
  // is nothing to match.
  EXPECT_TRUE(CQzComParamsOpr::GetCheckReg(201, L"qbzj", L"").IsEmpty());
  EXPECT_TRUE(CQzComParamsOpr::GetCheckReg(201, L"b", L"").IsEmpty());
  EXPECT_EQ(SL_UIFunction::CheckRegex_RegName(L"4C22", L"(unknown)"), 0);
}

TEST_F(StandInTest, TheFloorsRebarDefaultsByKind) {
  // Most types fall to their family's hundred, so 114 becomes 100 and 507 becomes 500. Types 104
  // and 107 share a kind of their own, 104, and -1 and 0 stay as they are.
  const struct {
    int type;
    int kind;
  } kinds[] = {{101, 100}, {102, 100}, {104, 104}, {107, 104}, {114, 100}, {201, 200},
               {304, 300}, {401, 400}, {507, 500}, {500, 500}, {-1, -1},   {0, 0}};
  for (const auto& k : kinds) {
    EXPECT_EQ(CAccessProject_FloorGJXXInfoTable::ConvertComType(k.type), k.kind) << k.type;
    EXPECT_EQ(CAccessProject_FloorGJXXInfoTable::ConvertComType(k.kind), k.kind) << "a kind passes unchanged";
  }
  AddFloorRebar(2, 200, L"柱", L"C35", L"25");
  // The beams' row has a concrete grade but no cover, which the last cover lookup relies on.
  AddFloorRebar(2, 100, L"梁", L"C30");
  AddFloorRebar(2, -1, L"垫层", L"C15");
  CAccessProject_FloorGJXXInfoTable table;
  CString text = L"kept";
  EXPECT_TRUE(table.GetSpecifyTQD(2, 200, text));
  EXPECT_EQ(text, CString(L"C35"));
  EXPECT_TRUE(table.GetSpecifyTQD(2, -1, text));
  EXPECT_EQ(text, CString(L"C15"));
  text = L"kept";
  // Floor 3 has no rows at all. The lookup fails and leaves the caller's text alone.
  EXPECT_FALSE(table.GetSpecifyTQD(3, 200, text));
  EXPECT_EQ(text, CString(L"kept"));
  int cover = -7;
  // Type 201 is turned into kind 200 first, which finds the columns' row and its cover of 25.
  EXPECT_TRUE(table.GetSpecifyBHC(2, 201, cover)) << "a component type is converted";
  EXPECT_EQ(cover, 25);
  cover = -7;
  EXPECT_FALSE(table.GetSpecifyBHC(2, 101, cover)) << "the beams set no cover";
  EXPECT_EQ(cover, -7);
}

TEST(ProjectSchemaTest, AVersionThreeProjectGetsTheModelCheckTablesWhenOpened) {
  // The process id in the folder name keeps test runs at the same time out of each other's files.
  const fs::path dir = fs::temp_directory_path() / ("modelcheck_schema_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  CString error;
  ASSERT_TRUE(qzsuite::CreateProject(Wide(dir / "p"), error)) << error.ToUtf8();
  {
    // The inner block closes this connection before the project is opened, so the upgrade does not
    // meet a second one on the same file.
    CSqliteDataBase db;
    ASSERT_TRUE(db.Open(Wide(dir / "p" / "project.qzdb"), false));
    // Takes a new project back to the older layout: the newer tables and the column go, one result
    // row is stored, and the version number is lowered so that opening sees an old file.
    ASSERT_TRUE(db.Exec(L"DROP TABLE ComponentQDDE; DROP TABLE VectorParms; DROP TABLE FloorGJXXInfo; "
                        L"DROP TABLE FloorDJXS; DROP TABLE GraphicsResultV2; DROP TABLE OwnGangjinVector; "
                        L"ALTER TABLE Result DROP COLUMN calitemname; INSERT INTO Result (id, comid) VALUES (1, 5); "
                        L"PRAGMA user_version = 3"))
        << db.GetLastError().ToUtf8();
  }
  ASSERT_TRUE(qzsuite::OpenProject({Wide(dir / "p"), CString(), CString()}, error)) << error.ToUtf8();
  for (const auto* def : {&qzsuite::projdb::ComponentQDDETableDef(), &qzsuite::projdb::GraphicsResultV2TableDef()}) {
    TableAccess access(*def);
    EXPECT_NE(access.GetDataSet(), nullptr) << CString(def->name).ToUtf8();
  }
  TableAccess results(qzsuite::projdb::ResultTableDef());
  auto set = results.GetDataSet();
  ASSERT_NE(set, nullptr) << results.GetLastError().ToUtf8();
  // The row stored before the upgrade must survive it, with the restored column empty.
  ASSERT_EQ(set->GetRowCount(), 1);
  EXPECT_TRUE(set->GetAsString(L"calitemname", 1).IsEmpty());
  qzsuite::CloseProject();
  fs::remove_all(dir);
}

}  // namespace
}  // namespace mctest
