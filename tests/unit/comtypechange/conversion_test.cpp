// The conversion of checked components: section graph and its parameters,
// names, parameters, type, bill rows, remark and entities, and the run's
// refusals, each component in a step of its own.
#include "conversion_fixture.h"

#include "platform/mfc_file/mem_file.h"
#include "suite/qzarxcore/QzFunEnt.h"
#include "suite/qzlogic/SLPubFun.h"
#include "suite/qzprojdb/CAccessProject_ComponentQDDETable.h"
#include "suite/qzprojdb/CProject_ManageVectorGraph.h"
#include "suite/qzprojdb/CAccessProject_ComponentsTable.h"
#include "suite/qzprojdb/detail/project_connection.h"
#include "suite/qzquantui/gjcontrol/CGJ_UIControl.h"

namespace gjlx_test {
namespace {

using ConversionRun = ConversionTest;

// A frame beam of the floor with every kind of parameter the mappings and
// the carry-over meet.
void FileBeam(ConversionTest& t, int comId, const wchar_t* name) {
  // The section size 320 x 640 differs from the 300 x 600 of graph 10101 and the 250 x 500 of
  // graph 10201, so a value that was carried cannot be mistaken for a default. gj and stcj both
  // have input mode 1 against 0 in the target type, yet they end differently: gj falls back to the
  // default and stcj is carried.
  t.File(comId, 101, name,
         {{L"VectorID", L"10101"},
          {L"VectorID_Gj", L"10101"},
          {L"kj", L"3"},
          {L"bz", L"旧备注"},
          {L"TQD", L"C35", L"混凝土强度等级", L"0"},
          {L"gj", L"A10@100", L"箍筋", L"1"},
          {L"stcj", L"2C25", L"上部通长筋", L"1"},
          {L"dbg", L"5000", L"工程 底标高(mm)", L"0"}},
         {{L"b", L"320"}, {L"h", L"640"}});
}

// ConvertComponent works on one id and takes the target from TypeMap, so no page has to be opened
// or checked. On failure the first message is printed as the reason.
TEST_F(ConversionRun, ABeamBecomesASecondaryBeamWithMappedAndCarriedParameters) {
  FileBeam(*this, 11, L"KL1");
  auto logic = Logic();
  logic->TypeMap[101] = 102;
  ASSERT_TRUE(logic->ConvertComponent(11)) << (logic->Messages().empty() ? "" : U8(logic->Messages()[0]));
  EXPECT_EQ(Type(11), 102);
  EXPECT_EQ(Name(11), "KL1");
  // Section graph: the rule's target, b mapped, h kept by name, zc the sum,
  // kind the literal text.
  EXPECT_EQ(Value(11, L"VectorID"), "10201");
  // No mapping in the configuration names VectorID_Gj; it moves to the new graph together with
  // VectorID.
  EXPECT_EQ(Value(11, L"VectorID_Gj"), "10201");
  EXPECT_EQ(VectorValue(11, L"b"), "320");
  EXPECT_EQ(VectorValue(11, L"h"), "640");
  // The rule "b|h:b+h" is computed from the old graph's values, 320 + 640 = 960, not from the new
  // graph's defaults, which would give 750.
  EXPECT_EQ(VectorValue(11, L"zc"), "960");
  EXPECT_EQ(VectorValue(11, L"kind"), "T");
  // Parameters: kj mapped (flag 0), bz the text (flag 1), bv the old
  // section graph's b (flag 2); TQD carried (same input mode), gj not (they
  // differ), stcj always; the project elevation less the floor's 1000.
  EXPECT_EQ(Value(11, L"kj"), "3");
  // The literal of the mapping wins over the beam's own remark of the same name, which would
  // otherwise be a candidate for carrying.
  EXPECT_EQ(Value(11, L"bz"), "框架梁转换");
  EXPECT_EQ(Value(11, L"bv"), "320");
  EXPECT_EQ(Value(11, L"TQD"), "C35");
  EXPECT_EQ(Value(11, L"gj"), "A8@200");
  EXPECT_EQ(Value(11, L"stcj"), "2C25");
  // The beam has no xbtcj, so the default of type 102 stays.
  EXPECT_EQ(Value(11, L"xbtcj"), "2C18");
  EXPECT_EQ(Value(11, L"dbg"), "4000");
  // The default bill and quota rows of the new type.
  auto qdde = CAccessProject_ComponentQDDETable().GetQDDEDataSet(11);
  // The set is dereferenced next, so a null must end the test here.
  ASSERT_TRUE(qdde);
  ASSERT_EQ(qdde->GetRowCount(), 2);
  EXPECT_EQ(U8(qdde->GetAsString(L"code", 1)), "010503002001");
}

// Types 102 and 101 may hold equal names; a name counts as taken only within the target type.
// Component 33 keeps L2 although 34, still a frame beam, has it too.
TEST_F(ConversionRun, NamesTakenByTheTargetTypeGetTheFirstFreeSuffix) {
  File(21, 102, L"L1", {});
  File(22, 102, L"L1_1", {});
  File(23, 102, L"L1_3", {});
  struct Case {
    int comId;
    const wchar_t* name;
    const char* renamed;
  };
  // The order matters, since each conversion takes a name away from the next. L1, L1_1 and L1_3
  // are taken at first, so 31 gets L1_2. For 32 the suffixes 1 to 3 are then all in use and it
  // gets L1_4. 33 finds L2 free, and 34 has to take L2_1.
  const Case cases[] = {{31, L"L1", "L1_2"}, {32, L"L1", "L1_4"}, {33, L"L2", "L2"}, {34, L"L2", "L2_1"}};
  for (const Case& c : cases) File(c.comId, 101, c.name, {});
  auto logic = Logic();
  logic->TypeMap[101] = 102;
  for (const Case& c : cases) {
    ASSERT_TRUE(logic->ConvertComponent(c.comId)) << c.comId;
    EXPECT_EQ(Name(c.comId), c.renamed) << c.comId;
  }
}

TEST_F(ConversionRun, StrictSourcesNeedARuleOthersShiftTheirGraph) {
  // Foundation types take part here, so the basement is made current and the logic below is built
  // for it.
  CSLComponentManager::Instance()->SetCurFloorID(kBasement);
  struct Case {
    int src, dst;
    const wchar_t* vector;
    bool converted;
    const char* newVector;
  };
  // The graphs ending in 99 stand in no rule of kConfig, so the strict sources 201, 203, 503, 504
  // and 512 are refused. For 501 to 504 there is no rule either, but the graph is shifted: 50101 +
  // (504 - 501) x 100 = 50401.
  const Case cases[] = {
      {201, 203, L"20199", false, ""}, {203, 201, L"20399", false, ""}, {503, 101, L"50399", false, ""},
      {504, 501, L"50499", false, ""}, {512, 501, L"51299", false, ""},
      // Not strict: the graph moves by (target - source) x 100.
      {501, 504, L"50101", true, "50401"},
  };
  auto logic = Logic(true);
  int comId = 40, failed = 0;
  for (const Case& c : cases) {
    File(++comId, c.src, L"X", {{L"VectorID", c.vector}}, {}, kBasement);
    logic->TypeMap[c.src] = c.dst;
    EXPECT_EQ(logic->ConvertComponent(comId), c.converted) << c.src;
    if (!c.converted) ++failed;
    // FailedCount adds up over the life of the logic: it climbs to 5 with the refusals and stays
    // there when the last case succeeds.
    EXPECT_EQ(logic->FailedCount, failed) << c.src;
    // A refusal must leave the component with its old type.
    EXPECT_EQ(Type(comId), c.converted ? c.dst : c.src) << c.src;
    if (c.converted) {
      EXPECT_EQ(Value(comId, L"VectorID"), c.newVector);
    }
  }
}

TEST_F(ConversionRun, AProjectGraphIsCopiedExceptForPileCaps) {
  CSLComponentManager::Instance()->SetCurFloorID(kBasement);
  CMemFile data;
  // The graph's parameters are stored as lines of name, tab and value. The 700 differs from the hd
  // of the system graphs (600 and 800), which shows later where the value came from.
  const std::string parms = "hd\t700\n";
  data.Write(parms.data(), static_cast<UINT>(parms.size()));
  int graph = 0, second = 0;
  ASSERT_EQ(CProject_ManageVectorGraph::InsertVector2Project(501, L"自定义基础", data, nullptr, 0, L"", graph, second), 1);
  // Project graphs are numbered from 10000000, well above the five-digit system graphs.
  EXPECT_EQ(graph, 10000000);
  CString id;
  id.Format(L"%d", graph);
  File(51, 501, L"J1", {{L"VectorID", id}}, {}, kBasement);
  // Both components use the same project graph, so the source type is what decides between copying
  // and refusing.
  File(52, 504, L"C1", {{L"VectorID", id}}, {}, kBasement);
  auto logic = Logic(true);
  logic->TypeMap[501] = 504;
  logic->TypeMap[504] = 501;
  ASSERT_TRUE(logic->ConvertComponent(51));
  // The footing gets a graph of its own under the next number; the copy keeps the name and the
  // parameters. File stored no graph parameters for 51, so its 700 can only come from the graph.
  EXPECT_EQ(Value(51, L"VectorID"), "10000001");
  EXPECT_EQ(VectorValue(51, L"hd"), "700");
  CString name;
  EXPECT_EQ(CProject_ManageVectorGraph::GetSLVectorName(10000001, name), 1);
  EXPECT_EQ(U8(name), "自定义基础");
  // A pile cap needs a rule for its graph, and none names a project graph, so it is refused and
  // counted.
  EXPECT_FALSE(logic->ConvertComponent(52));
  EXPECT_EQ(logic->FailedCount, 1);
  EXPECT_EQ(Type(52), 504);
}

TEST_F(ConversionRun, AFailedTypeChangeLeavesTheComponentAsItWasAndTheOthersConvert) {
  FileBeam(*this, 61, L"KL1");
  FileBeam(*this, 62, L"KL2");
  // The project refuses the type of 61.
  ASSERT_TRUE(qzsuite::projdb::ProjectConnection::Instance().Acquire().Db()->Exec(
      L"CREATE TRIGGER refuse BEFORE UPDATE OF comtype ON Components WHEN NEW.id = 61 "
      L"BEGIN SELECT RAISE(ABORT, 'refused'); END"));
  auto logic = Logic();
  // The page is filled before it is checked, because CheckAll marks the components that Init
  // found. Pages then takes over the pointer, and ConvertCheckedComponents reads the marks from
  // there.
  auto* page = new CTabPageInfo(logic->Config(), L"梁");
  page->Init(kFloor);
  page->CheckAll(true);
  logic->Pages.emplace_back(page);
  logic->TypeMap[101] = 102;
  // The return value counts conversions that succeeded: 62 but not 61.
  EXPECT_EQ(logic->ConvertCheckedComponents(), 1);
  EXPECT_EQ(Type(61), 101);
  EXPECT_EQ(Value(61, L"VectorID"), "10101") << "its parameters stay those of its type";
  EXPECT_EQ(VectorValue(61, L"zc"), "<none>") << "its section graph stays";
  EXPECT_EQ(Value(61, L"kj"), "3");
  // The bill rows of type 102 must not reach a component that stayed a frame beam.
  EXPECT_EQ(CAccessProject_ComponentQDDETable().GetQDDEDataSet(61)->GetRowCount(), 0);
  EXPECT_EQ(Type(62), 102);
  ASSERT_FALSE(logic->Messages().empty());
  // The last message sums up the run and names a count of one component.
  EXPECT_NE(U8(logic->Messages().back()).find("1 个构件"), std::string::npos) << U8(logic->Messages().back());
}

TEST_F(ConversionRun, TheSwapQuestionIsAskedOnceAndANoSparesEveryPairOfIt) {
  File(71, 101, L"KL1", {{L"VectorID", L"10101"}});
  File(72, 104, L"JL1", {{L"VectorID", L"10401"}});
  // A column on the same floor belongs to another tab and has no entry in TypeMap.
  File(73, 201, L"KZ1", {{L"VectorID", L"20101"}});
  ui.ExpectMessageBox(IDNO, L"上、下部钢筋将进行上下对调");
  auto logic = Logic();
  auto* page = new CTabPageInfo(logic->Config(), L"梁");
  page->Init(kFloor);
  page->CheckAll(true);
  // Marks belong to components, so changing the source keeps the beam checked above. Both 71 and
  // 72 are checked when the run starts, and the two directions 101 to 104 and 104 to 101 both lead
  // to the question.
  page->SetSource(L"井字梁", L"框架梁");
  page->CheckAll(true);
  logic->Pages.emplace_back(page);
  logic->TypeMap = {{101, 104}, {104, 101}};
  EXPECT_EQ(logic->ConvertCheckedComponents(), 0);
  EXPECT_EQ(Type(71), 101);
  EXPECT_EQ(Type(72), 104);
  // Two pairs fall under the question, yet the single scripted answer must do for both of them.
  EXPECT_EQ(ui.MessageBoxes().size(), 1u);
  EXPECT_TRUE(ui.Verify()) << qzplat::WideToUtf8(ui.Report());
}

TEST_F(ConversionRun, EachCheckedComponentIsConvertedOnceEvenOnTwoPages) {
  File(81, 101, L"KL1", {{L"VectorID", L"10101"}});
  File(82, 101, L"KL1", {{L"VectorID", L"10101"}});
  auto logic = Logic();
  logic->OpenPages();
  // "梁" stands twice in the tab list: both pages hold the beams.
  ASSERT_EQ(logic->Pages.size(), 3u);
  for (int page : {0, 2}) logic->Pages[static_cast<std::size_t>(page)]->CheckAll(true);
  // Four marks stand for two components, so the run must count 2.
  EXPECT_EQ(logic->ConvertCheckedComponents(), 2);
  EXPECT_EQ(Name(81), "KL1");
  EXPECT_EQ(Name(82), "KL1_1");
  auto qdde = CAccessProject_ComponentQDDETable().GetQDDEDataSet(82);
  EXPECT_EQ(qdde->GetRowCount(), 2) << "the bill rows are given once";
}

TEST_F(ConversionRun, TheListTextKeepsNamesWithSeparatorsApart) {
  // Entries are written as name, backslash, id and semicolon. A separator inside a name is
  // replaced by its full-width form, or the parser would cut the name there and read a wrong id.
  ComListText list;
  list.Reset({{5, L"A;B"}, {3, L"C\\D"}, {9, L"E"}});
  // WithLast puts the given component at the end under its new name, and the others follow their
  // ids: 3, 9, then 5.
  const CString text = list.WithLast(5, L"A;B_1");
  EXPECT_EQ(U8(text), "C＼D\\3;E\\9;A；B_1\\5;");
  EXPECT_EQ(CGJ_UIControl::ParseComList(text), (std::vector<int>{3, 9, 5}));
  // Put replaces the name of a known id and adds an unknown one in id order, so F lands between 3
  // and 5. WithLast also takes an id that is not listed: 7 comes after 9 because it is the last,
  // not by its number.
  list.Put(5, L"A;B_1");
  list.Put(4, L"F");
  EXPECT_EQ(U8(list.WithLast(7, L"G")), "C＼D\\3;F\\4;A；B_1\\5;E\\9;G\\7;");
}

TEST_F(ConversionRun, SumsEvaluateWholeNamesAndEveryTermOrRefuse) {
  auto logic = Logic();
  // The old parameters are handed in as a dataset with the two columns the evaluation reads, so no
  // component has to be filed.
  CSQLDataSet old;
  old.AddField(L"parmname", ftString);
  old.AddField(L"parmvalue", ftString);
  for (const auto& [n, v] : std::vector<std::pair<const wchar_t*, const wchar_t*>>{
           {L"b", L"300"}, {L"bb", L"40"}, {L"h", L"600"}, {L"t", L"5"}}) {
    const int r = old.InsertRow(0);
    old.SetAsString(L"parmname", r, n);
    old.SetAsString(L"parmvalue", r, v);
  }
  struct Case {
    const wchar_t* expression;
    const char* value;  // "" refused
  };
  // The names before the colon, parted by '|', are those the sum may use; plain numbers need no
  // listing, so "b:b+200" gives 500. Putting 300 in for each letter b would turn "bb" into 300300,
  // whereas whole names give 40 + 300 = 340.
  const Case cases[] = {
      {L"b|h:b+h", "900"},
      {L"b|bb:bb+b", "340"},  // "b" stays apart from "bb"
      {L"b|h|t:b+h+t", "905"},
      {L"b:b+200", "500"},
      {L"b:b", "300"},
      {L"b+h", ""},      // no ":"
      {L"b|h:b+", ""},   // an empty term
      {L"b:b+h", ""},    // h is not listed
      {L"b|x:b+x", ""},  // x has no old row
  };
  for (const Case& c : cases) EXPECT_EQ(U8(logic->EvalVectorParmSum(c.expression, &old)), c.value) << U8(c.expression);
  // Four of the cases are refused, and a refusal must leave a message as well as an empty result.
  EXPECT_GE(logic->Messages().size(), 4u);
}

TEST_F(ConversionRun, TheDrawingFollowsItsComponentsAndReplacesFootingsByPileCaps) {
  // A beam with its drawn piece on a layer of its own, and a footing.
  File(91, 101, L"KL1", {{L"VectorID", L"10101"}});
  // The beam is drawn twice over the same 6000 mm: as the whole beam along a polyline and as a
  // single piece along a line. Both carry component 91 and the same layer, so the different layers
  // after the update come from their entity classes.
  auto* whole = new CQzAcLiangZZ();
  AcDbPolyline centre;
  centre.addVertexAt(0, AcGePoint2d(0, 0));
  centre.addVertexAt(1, AcGePoint2d(6000, 0));
  whole->SetCentPoly(centre);
  whole->SetWidth(300);
  const AcDbObjectId beam = Add(whole, 91, 101, L"梁层");
  auto* piece = new CQzAcLiang();
  piece->SetCentLine(AcGePoint3d(0, 0, 0), AcGePoint3d(6000, 0, 0));
  piece->SetWidth(300);
  const AcDbObjectId pieceId = Add(piece, 91, 101, L"梁层");
  // Component 91 stays filed on floor 1 while the basement is current; ConvertComponent goes by id
  // and converts it all the same.
  CSLComponentManager::Instance()->SetCurFloorID(kBasement);
  File(92, 501, L"J1", {{L"VectorID", L"50101"}}, {}, kBasement);
  const AcDbObjectId footing = Column(92, 501, 1000, 2000, L"基础层");

  auto logic = Logic(true);
  logic->TypeMap = {{101, 102}, {501, 504}};
  ASSERT_TRUE(logic->ConvertComponent(91));
  ASSERT_TRUE(logic->ConvertComponent(92));
  // Three entities are counted: the whole beam, its piece and the footing that is replaced.
  EXPECT_EQ(logic->UpdateDrawing({91, 92}), 3);
  {
    // The inner block ends the life of both openers, and with it their hold on the entities,
    // before the drawing is searched for pile caps.
    TQzAcDbOpenAcTion<CQzAcEntity> b(beam), p(pieceId);
    ASSERT_TRUE(b && p);
    EXPECT_EQ(b->GetComType(), 102);
    EXPECT_STREQ(b->layer(), L"梁层") << "frame beams keep their layer";
    EXPECT_EQ(p->GetComType(), 102);
    EXPECT_STREQ(p->layer(), L"QZ_梁");
  }
  EXPECT_FALSE(QzFun::ent::IsObjectValid(footing)) << "the footing gave way";
  AcArray<AcDbObjectId> caps;
  // The cap is a new entity with an id unknown to the test, so it is looked up by its class.
  SLPubFun::GetObjsOfKey(db, CQzAcZhuDun::desc(), caps);
  ASSERT_EQ(caps.length(), 1);
  TQzAcDbOpenAcTion<CQzAcZhuDun> cap(caps[0]);
  ASSERT_TRUE(cap);
  EXPECT_EQ(cap->GetComId(), 92);
  EXPECT_EQ(cap->GetComType(), 504);
  // Component id and position come from the old footing, but its layer does not: the cap goes to
  // the foundation layer instead of the one the footing was drawn on.
  EXPECT_EQ(cap->GetInsertPt(), AcGePoint3d(1000, 2000, 0));
  EXPECT_STREQ(cap->layer(), L"QZ_基础");
}

TEST_F(ConversionRun, APileCapTakesTheRemarkOfItsNewGraph) {
  CSLComponentManager::Instance()->SetCurFloorID(kBasement);
  // The hd of 900 differs from the 600 of graph 50101, so a value reset to the new graph's default
  // would be noticed.
  File(95, 504, L"C2", {{L"VectorID", L"50401"}}, {{L"hd", L"900"}}, kBasement);
  File(96, 501, L"J2", {{L"VectorID", L"50101"}}, {}, kBasement);
  auto logic = Logic(true);
  logic->TypeMap = {{504, 501}, {501, 504}};
  ASSERT_TRUE(logic->ConvertComponent(95));
  ASSERT_TRUE(logic->ConvertComponent(96));
  EXPECT_EQ(U8(CAccessProject_ComponentsTable().GetComponentBz(95)), "阶形独立基础");
  EXPECT_EQ(VectorValue(95, L"hd"), "900") << "a parameter of both graphs keeps its value";
  // Graph 50401 has a remark as well, so the empty result for 96 comes from its source type, a
  // footing, and not from a lack of text.
  EXPECT_EQ(U8(CAccessProject_ComponentsTable().GetComponentBz(96)), "") << "only pile caps and foundation beams";
}

}  // namespace
}  // namespace gjlx_test
