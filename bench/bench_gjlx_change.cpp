// ConvertCheckedComponents on N frame beams of one floor (N = 100, 1,000),
// each with ten parameters, a section graph of two parameters and one drawn
// entity: the whole run, project and drawing. The components go 101 -> 102
// and back on alternate iterations. The reference beside it is the text's
// list rebuild: the floor's list of the target type read and formatted
// again for every component converted.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "platform/acad/db/acdb.h"
#include "platform/acad/docman/doc_manager.h"
#include "platform/acad/host_console.h"
#include "platform/text/encoding.h"
#include "suite/qzarxcore/CGUtilDb.h"
#include "suite/qzentities/Qzentities.h"
#include "suite/qzprojdata/CProject_FloorTable.h"
#include "suite/qzprojdb/CAccessProject_ComParmsSet_ComIdTable.h"
#include "suite/qzprojdb/CAccessProject_ComponentExtraTables.h"
#include "suite/qzprojdb/CAccessProject_ComponentsTable.h"
#include "suite/qzprojdb/CAccessProject_FloorTable.h"
#include "suite/qzprojdb/CSLComponentManager.h"
#include "suite/qzprojdb/ProjectSession.h"
#include "tools/GjLxChangeLogic.h"

namespace fs = std::filesystem;

namespace {

// The two S entries name each other as target, so the same components can be converted forth and
// back without end. The type names must match those given to SetSource below, the header name the
// one given to CTabPageInfo, and the ids 10101 and 10201 the rows of VectorGraphs.tsv.
const wchar_t* kConfig = LR"(<Root><Header Name="梁\100;" Help="">
  <S Name="框架梁" ComType="101" Default="次梁"><T Name="次梁" ComType="102"><ChangeComParm>
    <P FromParmName="kj" ToParmName="kj" ChangeFlag="0"/></ChangeComParm><ChangeVectorParm>
    <R FromVectorid="10101" ToVectorid="10201" Mode="0"><P FromVectorParm="b|h:b+h" ToVectorParm="zc" ChangeFlag="2"/></R>
    </ChangeVectorParm></T></S>
  <S Name="次梁" ComType="102" Default="框架梁"><T Name="框架梁" ComType="101"><ChangeVectorParm>
    <R FromVectorid="10201" ToVectorid="10101" Mode="0"/></ChangeVectorParm></T></S>
</Header></Root>)";

CString Wide(const fs::path& p) { return CString(qzplat::Utf8ToWide(p.string())); }

// Creates the missing folders first, because ofstream does not. Binary mode writes the tabs, line
// ends and UTF-8 bytes as they stand, and an existing file is replaced.
void Write(const fs::path& path, const std::string& text) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

// A project of n beams on floor 1 with its drawing open.
struct Project {
  fs::path dir;
  // The order matters: the system data files are written first, then the project is created and
  // opened on them, then its tables are filled, and last the drawing gets one entity per component
  // row.
  explicit Project(int n) {
    // The process id and n in the name keep parallel runs and the two sizes apart; remove_all then
    // clears what an earlier process with the same id may have left.
    dir = fs::temp_directory_path() / ("gjlx_bench_" + std::to_string(::getpid()) + "_" + std::to_string(n));
    fs::remove_all(dir);
    std::string parms = "comtype\tparmname\tparmvalue\tparmdisplayname\tparmtype\tInputMode\tSortID\n";
    for (int type : {101, 102}) {
      // Each text holds two columns, parmname and parmvalue, already joined by a tab. For type 101
      // the third becomes "101, b, 300, 参数, 1, 0, 3" with tabs between.
      const char* rows[] = {"VectorID\t0", "VectorID_Gj\t0", "b\t300", "h\t600", "kj\t1",
                            "TQD\tC30",    "gj\tA8@200",     "stcj\t2C20", "xbtcj\t2C20", "dbg\t0"};
      int sort = 0;
      for (const char* r : rows) {
        // sort is still the zero-based index here, so 9 picks the last entry, dbg; it is raised
        // afterwards, which makes the SortID of that row 10.
        const std::string display = sort == 9 ? "工程 底标高" : "参数";
        ++sort;
        parms += std::to_string(type) + "\t" + r + "\t" + display + "\t1\t0\t" + std::to_string(sort) + "\n";
      }
    }
    Write(dir / "sysdata" / "界面数据" / "ComTypeParms.tsv", parms);
    Write(dir / "sysdata" / "界面数据" / "VectorGraphs.tsv",
          "vectorid\tcomtype\tname\tbz\tparms\n10101\t101\t框架梁\t\tb=300;h=600\n10201\t102\t次梁\t\tb=250;h=500;zc=0\n");
    Write(dir / "sysdata" / "界面数据" / "DefaultQD.tsv",
          "comtype\tmainmode\tcode\tname\tunit\n101\t1\t010503002001\t矩形梁\tm3\n102\t1\t010503002001\t矩形梁\tm3\n");
    CString error;
    qzsuite::CreateProject(Wide(dir / "project"), error);
    qzsuite::OpenProject({Wide(dir / "project"), Wide(dir / "sysdata"), Wide(dir)}, error);
    {
      using F = CProject_FloorTable::CFieldInfo;
      CAccessProject_FloorTable floors;
      auto set = floors.GetEmptyDataSet();
      const int r = set->InsertRow(0);
      set->SetAsInteger(F::id, r, 1);
      set->SetAsInteger(F::showid, r, 1);
      set->SetAsString(F::lcmc, r, L"1");
      set->SetAsInteger(F::ldmbg, r, 0);
      floors.SaveDataSet(*set);
    }
    // Floor 1 is the row just saved, the floorid of each component below and the floor the page is
    // initialised with.
    CSLComponentManager::Instance()->SetCurFloorID(1);
    CAccessProject_ComponentsTable coms;
    auto comSet = coms.GetEmptyDataSet();
    CAccessProject_ComParmsSet_ComIdTable parmsTable;
    auto parmSet = parmsTable.GetEmptyDataSet();
    CAccessProject_VectorParmsTable vectors;
    auto vectorSet = vectors.GetEmptyDataSet();
    using C = CProject_ComponentsTable::CFieldInfo;
    using P = CProject_ComParmsSet_ComIdTable::CFieldInfo;
    // These ids count across the whole project, not per component: component 2 gets parameter ids
    // 11 to 20 and vector ids 3 and 4.
    int parmId = 0, vectorId = 0;
    for (int id = 1; id <= n; ++id) {
      const int r = comSet->InsertRow(0);
      comSet->SetAsInteger(C::id, r, id);
      comSet->SetAsInteger(C::floorid, r, 1);
      comSet->SetAsInteger(C::comtype, r, 101);
      CString name;
      name.Format(L"KL%d", id);
      comSet->SetAsString(C::comname, r, name);
      // Apart from b and h, the values differ from those in ComTypeParms.tsv (kj 2 against 1, TQD
      // C35 against C30), so a component's own value can be told from the type's.
      const wchar_t* rows[][2] = {{L"VectorID", L"10101"}, {L"VectorID_Gj", L"10101"}, {L"b", L"300"},
                                  {L"h", L"600"},         {L"kj", L"2"},             {L"TQD", L"C35"},
                                  {L"gj", L"A10@100"},    {L"stcj", L"2C22"},        {L"xbtcj", L"2C22"},
                                  {L"dbg", L"3000"}};
      int sort = 0;
      for (const auto& row : rows) {
        const int pr = parmSet->InsertRow(0);
        parmSet->SetAsInteger(P::id, pr, ++parmId);
        parmSet->SetAsInteger(P::comid, pr, id);
        parmSet->SetAsString(P::parmname, pr, row[0]);
        parmSet->SetAsString(P::parmvalue, pr, row[1]);
        parmSet->SetAsString(P::InputMode, pr, L"0");
        parmSet->SetAsInteger(P::SortID, pr, ++sort);
      }
      // The section graph's b and h go to a table of their own, beside the parameters of the same
      // names above.
      for (const auto& [pn, pv] : {std::pair{L"b", L"300"}, std::pair{L"h", L"600"}}) {
        const int vr = vectorSet->InsertRow(0);
        vectorSet->SetAsInteger(L"id", vr, ++vectorId);
        vectorSet->SetAsInteger(L"comid", vr, id);
        vectorSet->SetAsString(L"parmname", vr, pn);
        vectorSet->SetAsString(L"parmvalue", vr, pv);
      }
    }
    coms.SaveDataSet(*comSet);
    parmsTable.SaveDataSet(*parmSet);
    vectors.SaveDataSet(*vectorSet);
    acDocManager->appContextNewDocument();
    AcDbDatabase* db = curDoc()->database();
    for (int id = 1; id <= n; ++id) {
      auto* piece = new CQzAcLiang();
      // Beam id runs 6000 long at x = id * 1000. With a width of 300 the neighbours leave a gap of
      // 700, so no two overlap.
      piece->SetCentLine(AcGePoint3d(id * 1000.0, 0, 0), AcGePoint3d(id * 1000.0, 6000, 0));
      piece->SetWidth(300);
      // The component id ties the entity to the table row with the same id; type 101 matches that
      // row's comtype.
      piece->SetComId(id);
      piece->SetComType(101);
      AcDbObjectId eid;
      CGUtilDb::append(piece, eid, db);
    }
  }
  ~Project() {
    // Undoes the constructor backwards: the drawing goes first, then the project, and the folder
    // only when both are closed.
    acDocManager->closeAll();
    qzsuite::CloseProject();
    fs::remove_all(dir);
  }
};

// Converts the configuration to code page 936, the narrow text that is handed to
// CChangeComTypeConfig.
std::string Ansi(const wchar_t* text) {
  std::string out;
  qzplat::WideToCp936(text, out);
  return out;
}

void BM_ConvertCheckedComponents(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  Project project(n);
  qzplat::HostConsole::Instance().Reset();
  int converted = 0;
  bool forth = true;
  for (auto _ : state) {
    // A new logic object per iteration puts the parsing of the configuration and the filling of
    // the page inside the measured time. The page takes its configuration from this object, so the
    // object has to exist first.
    CGjLxChangeLogic logic(std::make_unique<CChangeComTypeConfig>(Ansi(kConfig), ChangeComTypeFloorFilter{}, 5));
    auto page = std::make_unique<CTabPageInfo>(logic.Config(), L"梁");
    page->Init(1);
    // On the way forth the page keeps the source and target that Init leaves; on the way back they
    // are set by name.
    if (!forth) page->SetSource(L"次梁", L"框架梁");
    page->CheckAll(true);
    logic.Pages.push_back(std::move(page));
    // The map must point the same way as the page: 101 to 102 when forth is true, otherwise 102 to
    // 101.
    logic.TypeMap = forth ? std::map<int, int>{{101, 102}} : std::map<int, int>{{102, 101}};
    converted = logic.ConvertCheckedComponents();
    // A run that converts fewer than n components would look faster than it is, so it is reported
    // as an error instead of a time.
    if (converted != n) state.SkipWithError("not every component converted");
    // The project keeps its state between iterations. After the first one all n components are of
    // type 102, so the next run has to start from there.
    forth = !forth;
  }
  state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_ConvertCheckedComponents)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

// The reference: per component, the target type's list read again and its
// text built from every entry.
void BM_TextListRebuild(benchmark::State& state) {
  // Nothing is converted here, so the components stay 101 and the list keeps its length. One
  // iteration formats n * n entries: 10,000 for n = 100 and 1,000,000 for n = 1,000.
  const int n = static_cast<int>(state.range(0));
  Project project(n);
  for (auto _ : state) {
    std::size_t size = 0;
    for (int id = 1; id <= n; ++id) {
      // Fresh arrays for each component, so no list is carried over from the pass before.
      CUIntArray ids;
      CStringArray names;
      CAccessProject_ComponentsTable().GetComsListData(1, 101, ids, names);
      CString text;
      for (int i = 0; i < ids.GetSize(); ++i) {
        CString entry;
        // An entry is the name, a backslash, the id and a semicolon, such as KL7\7; for component
        // 7.
        entry.Format(L"%s\\%d;", names[i], static_cast<int>(ids[i]));
        text += entry;
      }
      size += static_cast<std::size_t>(text.GetLength());
    }
    // The summed length depends on each text built, which keeps the compiler from dropping the
    // work.
    benchmark::DoNotOptimize(size);
  }
  state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_TextListRebuild)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
