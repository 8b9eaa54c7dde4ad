// A whole model check through the driver's worker, on a generated project of
// 50,000 components on 30 floors (columns, walls, beams and slabs on a grid
// of each floor's drawing; every fifth wall with only an empty bill
// heading), with the sample's module table, configuration and every check
// type of the quantity edition.
//
// The engine registers the rule table's classes; while the table has no
// class for 108 (the duplicate rule), a stand-in floor rule of 108 reads
// every component entity of the floor's copy within the run's scope, so
// that the engine works through each floor and reports it.
//
// BM_CloudCheckThroughWorker: one run per iteration, from StartCheck until
// the result window shows its findings, while this thread (the
// user-interface thread) pumps. Counters: handover_ms, the hand-over of the
// findings to the result window (from the end of the run on the worker to
// the window shown); ui_latency_ms, the longest wait of a task posted to the
// user-interface thread every 5 ms while the run goes on; progress_moves,
// the times the progress bar's position changed (its whole points of each
// rule's weight, so a light rule over 30 floors moves it on some floors
// only); floors_reported, the floors whose share done the floor rules
// reported to the progress window (30: it hears of every floor); findings,
// the findings shown. The run includes the one-second pause between the engine and the
// data runner.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <mutex>
#include <set>
#include <thread>
#include <vector>
#include <algorithm>

#include "modelcheck/datarules/CloudCheckRun.h"
#include "modelcheck/engine/CheckAttr.h"
#include "modelcheck/engine/CheckRegistry.h"
#include "modelcheck/engine/CloudRuleTable.h"
#include "modelcheck/engine/CloudCheckModules.h"
#include "modelcheck/engine/ui/DlgCloudCheckProgress.h"
#include "modelcheck/ui/CloudCheck.h"
#include "modelcheck/ui/DlgCloudResult.h"
#include "platform/acad/db/database.h"
#include "platform/acad/docman/doc_manager.h"
#include "platform/res/module_resources.h"
#include "platform/text/encoding.h"
#include "platform/thread/ui_thread.h"
#include "platform/ui/scripted_ui_driver.h"
#include "suite/qzarxcore/CGUtilDb.h"
#include "suite/qzentities/Qzentities.h"
#include "suite/qzgrid/CVirtualGridCtrl.h"
#include "suite/qzlogic/SLPubFun.h"
#include "suite/qzlibdata/sqlite/LibraryConnections.h"
#include "suite/qzprojdata/gridface/CGridFaceManager.h"
#include "suite/qzprojdb/CAccessProject_TableBase.h"
#include "suite/qzprojdb/ProjectSession.h"
#include "suite/qzprojdb/detail/project_schema.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kFloors = 30;
constexpr int kComponents = 50000;

CString Wide(const fs::path& p) { return CString(qzplat::Utf8ToWide(p.string()).c_str()); }

class Table : public CAccessProject_TableBase {
 public:
  explicit Table(const qzsuite::projdb::TableDef& def) : CAccessProject_TableBase(def) {}
};

CString Num(int v) {
  CString t;
  t.Format(L"%d", v);
  return t;
}

// The project, made once for the program.
struct Project {
  fs::path root;
  bool ready = false;

  Project() {
    root = fs::temp_directory_path() / ("qz_bench_cloudcheck_" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root);
    fs::copy(fs::path(QZ_BINARY_DIR) / "samples" / "sysdata", root / "sysdata", fs::copy_options::recursive);
    CString error;
    if (!qzsuite::CreateProject(Wide(root / "project"), error)) return;
    if (!qzsuite::OpenProject({Wide(root / "project"), Wide(root / "sysdata"), Wide(root / "app")}, error)) return;
    Table floors(qzsuite::projdb::FloorTableDef());
    auto floorSet = floors.GetEmptyDataSet();
    for (int f = 1; f <= kFloors; ++f) {
      const int r = floorSet->InsertRow(0);
      floorSet->SetAsString(L"id", r, Num(f));
      floorSet->SetAsString(L"showid", r, Num(f));
      floorSet->SetAsString(L"lcmc", r, Num(f));
    }
    if (!floors.SaveDataSet(*floorSet)) return;
    Table components(qzsuite::projdb::ComponentsTableDef());
    auto comSet = components.GetEmptyDataSet();
    const int perFloor = kComponents / kFloors;
    const int types[] = {201, 304, 101, 401};
    int comId = 0;
    for (int f = 1; f <= kFloors; ++f) {
      AcDbDatabase db(true, true);
      for (int i = 0; i < perFloor + (f <= kComponents % kFloors ? 1 : 0); ++i) {
        ++comId;
        const int type = types[comId % 4];
        const double x = (i % 40) * 6000.0, y = (i / 40) * 6000.0;
        CQzAcEntity* e = nullptr;
        if (type == 201) {
          auto* c = new CQzAcPole();
          c->SetInsertPt(AcGePoint3d(x, y, 0));
          c->SetSize(500, 500);
          e = c;
        } else {
          auto* w = new CQzAcWall();
          w->SetCentLine(AcGePoint3d(x + 500, y, 0), AcGePoint3d(x + 5000, y, 0));
          w->SetQH(200);
          e = w;
        }
        e->SetComType(type);
        e->SetComId(comId);
        e->SetFloorId(f);
        e->SetBG(0, 3000);
        AcDbObjectId id;
        CGUtilDb::append(e, id, &db);
        const int r = comSet->InsertRow(0);
        comSet->SetAsString(L"id", r, Num(comId));
        comSet->SetAsString(L"floorid", r, Num(f));
        comSet->SetAsString(L"comtype", r, Num(type));
        comSet->SetAsString(L"comname", r, L"GJ" + Num(comId));
        comSet->SetAsString(L"showid", r, Num(comId));
      }
      if (db.saveAs(Wide(root / "project" / ("floor_" + std::to_string(f) + ".dwg")), false) != Acad::eOk) return;
    }
    if (!components.SaveDataSet(*comSet)) return;
    // Every fifth wall has only an empty bill heading: a finding of 130.
    Table qdde(qzsuite::projdb::ComponentQDDETableDef());
    auto qddeSet = qdde.GetEmptyDataSet();
    int qddeId = 0;
    for (int c = 1; c <= kComponents; ++c) {
      if (types[c % 4] != 304 || c % 5 != 0) continue;
      for (const wchar_t* sort : {L"01", L"010001"}) {
        const int r = qddeSet->InsertRow(0);
        qddeSet->SetAsString(L"id", r, Num(++qddeId));
        qddeSet->SetAsString(L"comid", r, Num(c));
        qddeSet->SetAsString(L"qddetype", r, L"0");
        qddeSet->SetAsString(L"unit", r, L"m3");
        qddeSet->SetAsString(L"SortID", r, Num(qddeId));
        qddeSet->SetAsString(L"sortqdid", r, sort);
      }
    }
    if (!qdde.SaveDataSet(*qddeSet)) return;
    ready = true;
  }
  ~Project() {
    DestroyCloudCheck();
    acDocManager->closeAll();
    qzsuite::libdata::CloseLibraryConnections();
    qzsuite::CloseProject();
    std::error_code ec;
    fs::remove_all(root, ec);
  }
};

// Reads every component entity of the floor in scope; finds nothing.
class ReadEveryEntity final : public CheckEntAttr::CCheckAttr {
 public:
  BOOL IsCheckType(int type) override { return type == 108; }
  void CheckFloor(int, AcDbDatabase* db, CheckFindingList&) override {
    AcArray<AcDbObjectId> ids;
    SLPubFun::GetAllCustomEnt(db, ids);
    FilterIds(108, ids);
    benchmark::DoNotOptimize(ids.length());
  }
};

void RegisterRulesOfTheBench() {
  RegisterCloudRules();
  const std::vector<int> built = CCheckRegistry::Instance()->FloorRuleTypes();
  if (std::find(built.begin(), built.end(), 108) == built.end())
    CCheckRegistry::Instance()->RegisterFloorRule(108, new ReadEveryEntity);
}

// Passes every report on to the progress window and notes the shares the
// floor rules report: one share per floor done.
class FloorShares final : public ICloudCheckProgress {
 public:
  explicit FloorShares(ICloudCheckProgress* window) : window_(window) {}
  void UpdateProgress(int checkType, const CString& text, double fraction) override {
    const std::vector<int> floorRules = CCheckRegistry::Instance()->FloorRuleTypes();
    if (std::find(floorRules.begin(), floorRules.end(), checkType) != floorRules.end()) shares.insert(fraction);
    window_->UpdateProgress(checkType, text, fraction);
  }
  bool IsStopRequested() const override { return window_->IsStopRequested(); }
  void ClearStop() override { window_->ClearStop(); }
  void Repaint() override { window_->Repaint(); }
  std::set<double> shares;

 private:
  ICloudCheckProgress* window_;
};

// The engine and the data runner, with the end of the run and the floors
// reported noted.
class TimedRuns final : public ICloudCheckRuns {
 public:
  void Full(const CloudCheckSelection& s, ICloudCheckProgress* p, CCheckResultMap& r) override {
    FloorShares counted(p);
    RunCloudCheck(s, &counted, r);
    std::lock_guard<std::mutex> lock(mutex);
    runEnd = Clock::now();
    floorsReported = static_cast<int>(counted.shares.size());
  }
  void Refresh(const CloudCheckSelection& s, ICloudCheckProgress* p, CCheckResultMap& r) override {
    RunCloudCheckRefresh(s, p, r);
  }
  std::mutex mutex;
  Clock::time_point runEnd;
  int floorsReported = 0;
};

void BM_CloudCheckThroughWorker(benchmark::State& state) {
  static Project project;
  if (!project.ready) {
    state.SkipWithError("the project could not be made");
    return;
  }
  qzplat::UiThread::Instance().BindToCurrentThread();
  qzplat::res::SetResourceScript(nullptr, qzplat::Utf8ToWide(std::string(QZ_SOURCE_DIR) + "/resources/qzeditother.rc"));
  CGridFaceManager::Instance()->SetFaceFolders({qzplat::Utf8ToWide(std::string(QZ_SOURCE_DIR) + "/resources/gridfaces")});
  CVirtualGridCtrl::RegisterWindowClass(nullptr);
  qzplat::ScriptedUiDriver ui;
  ui.AllowUnexpectedMessageBoxes(true);
  TimedRuns runs;
  SetCloudCheckRuns(&runs);
  CCheckRegistry::SetRuleRegistrar(RegisterRulesOfTheBench);
  double handover = 0, latency = 0, moves = 0, findings = 0, floorsReported = 0;
  for (auto _ : state) {
    CCloudCheck* driver = CCloudCheck::Instance();
    // The start page's default: every check type, floor and type of the edition.
    ui.ExpectDialog(223).Click(1);
    std::atomic<bool> done{false};
    std::mutex waitsMutex;
    std::vector<std::pair<Clock::time_point, Clock::time_point>> waits;  // (posted, ran)
    // Posts a task every 5 ms; each notes when it ran.
    std::thread probe([&] {
      while (!done.load()) {
        const auto posted = Clock::now();
        qzplat::UiThread::Instance().Post([&waitsMutex, &waits, posted] {
          std::lock_guard<std::mutex> lock(waitsMutex);
          waits.emplace_back(posted, Clock::now());
        });
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
      }
    });
    if (!driver->Run()) {
      done.store(true);
      probe.join();
      state.SkipWithError("the run did not start");
      break;
    }
    int lastPosition = -1, positionMoves = 0;
    CDlgCloudCheckProgress* progress = CloudCheckProgressWindow();
    qzplat::UiThread::Instance().PumpUntil([&] {
      const int position = progress->Model().Position();
      if (position != lastPosition) {
        ++positionMoves;
        lastPosition = position;
      }
      return !IsCloudCheckRunning();
    });
    const auto shown = Clock::now();
    WaitForCloudCheckRun(false);
    done.store(true);
    probe.join();
    qzplat::UiThread::Instance().Pump();
    Clock::time_point runEnd;
    {
      std::lock_guard<std::mutex> lock(runs.mutex);
      runEnd = runs.runEnd;
      runs.runEnd = Clock::time_point();
      floorsReported = runs.floorsReported;
    }
    handover = std::chrono::duration<double, std::milli>(shown - runEnd).count();
    // The longest wait of the tasks that ran while the run went on (the
    // hand-over keeps the thread busy by design and is counted apart).
    double worst = 0;
    {
      std::lock_guard<std::mutex> lock(waitsMutex);
      for (const auto& [posted, ran] : waits)
        if (ran < runEnd) worst = std::max(worst, std::chrono::duration<double, std::milli>(ran - posted).count());
    }
    latency = worst;
    moves = positionMoves;
    findings = CloudCheckResultWindow()->Results().TotalCount();
  }
  state.counters["handover_ms"] = handover;
  state.counters["ui_latency_ms"] = latency;
  state.counters["progress_moves"] = moves;
  state.counters["floors_reported"] = floorsReported;
  state.counters["findings"] = findings;
  SetCloudCheckRuns(nullptr);
  CCheckRegistry::SetRuleRegistrar(nullptr);
}

BENCHMARK(BM_CloudCheckThroughWorker)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
