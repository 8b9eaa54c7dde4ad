// The region check's work database on a result table of 100,000 rows with
// 1..20 handles a list, for picks of 10 and 1,000 handles, its handle index
// up to date. The reference beside it is the statement that splits every
// list of the table first. BM_BuildHandleIndex is the one-time split of the
// whole table into the index (a project whose rows predate the index).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <random>
#include <string>

#include "suite/qztables/CSqliteDBStmt.h"
#include "suite/qztables/CSqliteDataBase.h"
#include "suite/qzprojdb/CResultHandleIndex.h"
#include "tools/QuantityCheckDb.h"

namespace fs = std::filesystem;

namespace {

// Owns the folder with the template, project and work database paths. Construction fills the
// project and brings its handle index up to date, so the region check is timed against a finished
// index.
struct Fixture {
  fs::path dir;
  QuantityCheckPaths paths;
  Fixture() {
    dir = fs::temp_directory_path() / ("qc_bench_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    paths.work = CString((dir / "quantitycheck.qzdb").string());
    paths.templ = CString((dir / "template.qzdb").string());
    paths.project = CString((dir / "project.qzdb").string());
    CSqliteDataBase t;
    t.Open(paths.templ);
    // This guard and the drops below let construction run over files already present in the
    // folder.
    t.Exec(L"CREATE TABLE IF NOT EXISTS ReportInfo(name TEXT)");
    CSqliteDataBase p;
    p.Open(paths.project);
    p.Exec(L"DROP TABLE IF EXISTS Result; DROP TABLE IF EXISTS swlresult; DROP TABLE IF EXISTS Components;"
           L"CREATE TABLE Components(id INTEGER PRIMARY KEY, floorid INTEGER);"
           L"CREATE TABLE Result(id INTEGER PRIMARY KEY, comid INTEGER, floorid INTEGER, cadhandle TEXT);"
           L"CREATE TABLE swlresult(id INTEGER PRIMARY KEY, comid INTEGER, floorid INTEGER, cadhandle TEXT,"
           L" fjhandle TEXT);");
    std::mt19937 rng(7);
    // One transaction around all the inserts; otherwise SQLite would commit each of the 100,000
    // rows on its own.
    p.BeginTransaction();
    CSqliteDBStmt ins(p);
    // The first parameter serves twice, as id and, modulo 5000, as comid: row 5001 gets comid 1.
    // Floor 3 is the floor that Picks asks for.
    ins.Prepare(L"INSERT INTO Result VALUES(?1, ?1 % 5000, 3, ?2)");
    for (int row = 1; row <= 100000; ++row) {
      const int n = 1 + static_cast<int>(rng() % 20);
      CString list;
      for (int k = 0; k < n; ++k) {
        CString h;
        // The separator precedes every handle but the first, so three handles give the form A|B|C.
        // Values run from 100 to 61B7F in hex, and one may occur twice in a list.
        h.Format(L"%s%X", k ? L"|" : L"", 0x100 + static_cast<int>(rng() % 400000));
        list += h;
      }
      ins.Bind_Int(1, row);
      ins.Bind_Text(2, list);
      ins.Step();
      // SQLite takes new bindings for a stepped statement only after a reset.
      ins.Reset();
    }
    p.Commit();
    CString error;
    qzsuite::projdb::EnsureResultHandleIndex(p, L"main", error);
    qzsuite::projdb::CatchUpResultHandleIndex(p, L"main", error);
  }
  ~Fixture() { fs::remove_all(dir); }
};

// Built on first use, before the caller's timed loop, and then shared by all the benchmarks here,
// so none of them may leave the project database changed.
Fixture& Shared() {
  static Fixture f;
  return f;
}

std::vector<QuantityCheckPick> Picks(int n) {
  std::vector<QuantityCheckPick> picks;
  for (int i = 0; i < n; ++i) {
    CString h;
    // Handles lie 397 apart: 100, 28D and so on in hex. Up to 1008 picks stay inside the range the
    // fixture draws from, though a given handle may by chance be in no list.
    h.Format(L"%X", 0x100 + i * 397);
    picks.push_back({3, 101, L"KL1", h});
  }
  return picks;
}

void BM_RegionCheck(benchmark::State& state) {
  Fixture& f = Shared();
  const auto picks = Picks(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    CString message;
    // A failure is reported with its message instead of passing as an ordinary timing.
    if (!WriteQuantityCheckDb(f.paths, picks, message)) state.SkipWithError(message.ToUtf8().c_str());
  }
}
BENCHMARK(BM_RegionCheck)->Arg(10)->Arg(1000)->Unit(benchmark::kMillisecond);

// The reference: every list of the table split before the join.
void BM_SplitWholeTable(benchmark::State& state) {
  Fixture& f = Shared();
  const auto picks = Picks(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    CSqliteDataBase db;
    // The work tables live in memory and vanish with the connection, so each iteration starts
    // empty. Opening, attaching and filling them are timed too.
    db.Open(L":memory:");
    db.Attach(CString(f.dir.string() + "/project.qzdb"), L"P");
    db.Exec(L"CREATE TABLE choosed(floorid,comtype,comname,handle)");
    CSqliteDBStmt ins(db);
    // The constants repeat the floor, type and name that Picks sets, so only the handle needs
    // binding.
    ins.Prepare(L"INSERT INTO choosed VALUES(3,101,'KL1',?1)");
    for (const auto& p : picks) {
      ins.Bind_Text(1, p.handle);
      ins.Step();
      ins.Reset();
    }
    db.Exec(L"CREATE TABLE choosed_sl(floorid,comtype,comname,handle)");
    // Each step cuts the first handle off the rest: for A|B, level 1 yields A with B left, level 2
    // yields B with nothing left, and the recursion stops. Level 0 is the uncut list, which the
    // level test drops. The last grouping keeps one row per pick and list, even where the list
    // repeats the handle.
    db.Exec(L"WITH RECURSIVE splithandle(handle,lefthandle,fullhandle,level) AS ("
            L"SELECT cadhandle,cadhandle,cadhandle,0 FROM P.Result GROUP BY cadhandle UNION ALL "
            L"SELECT CASE WHEN instr(lefthandle,'|') <> 0 THEN substr(lefthandle,1,instr(lefthandle,'|')-1) "
            L"ELSE lefthandle END, CASE WHEN instr(lefthandle,'|') <> 0 THEN substr(lefthandle,instr(lefthandle,'|')+1) "
            L"ELSE '' END, fullhandle,level+1 FROM splithandle WHERE length(lefthandle) <> 0) "
            L"INSERT INTO choosed_sl SELECT C.floorid,C.comtype,C.comname,COALESCE(fullhandle,C.handle) "
            L"FROM choosed AS C LEFT OUTER JOIN splithandle AS S ON C.handle = S.handle WHERE S.level > 0 "
            L"GROUP BY floorid,comtype,comname,fullhandle");
  }
}
BENCHMARK(BM_SplitWholeTable)->Arg(10)->Arg(1000)->Unit(benchmark::kMillisecond);

// The index built over the whole table once.
void BM_BuildHandleIndex(benchmark::State& state) {
  Fixture& f = Shared();
  for (auto _ : state) {
    CSqliteDataBase db;
    db.Open(CString(f.dir.string() + "/project.qzdb"), false);
    CString error;
    // The drop and the rebuild share one transaction, as SQLite can roll back table changes too.
    db.BeginTransaction();
    db.Exec(L"DROP TABLE ResultHandleIndex");
    if (!qzsuite::projdb::EnsureResultHandleIndex(db, L"main", error) ||
        !qzsuite::projdb::CatchUpResultHandleIndex(db, L"main", error))
      state.SkipWithError(error.ToUtf8().c_str());
    // Puts the old index back, so the next iteration again has a table to drop and the shared
    // fixture stays as it was. The rollback is part of the measured time.
    db.Rollback();
  }
}
// Takes no argument, because the fixture fixes the table size.
BENCHMARK(BM_BuildHandleIndex)->Unit(benchmark::kMillisecond);

}  // namespace
