// What one edit of a quota or bill cell costs: the indexed look-up of a
// ration by its number (and of a bill-index row by its bill number) beside
// loading the whole table and scanning it, as a search of the loaded set
// does. The argument is the number of rows in the library.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <random>
#include <string>

#include <unistd.h>

#include "platform/text/cstring.h"
#include "platform/text/encoding.h"
#include "suite/qzlibdata/bill/CAccessQDData_RuleIndex_mTable.h"
#include "suite/qzlibdata/quota/CAccessDEData_RationTable.h"
#include "suite/qzlibdata/schema/library_schema.h"
#include "suite/qzprojdata/dataset/UIFunction_FindString.h"
#include "suite/qzshared/paths/qzmfc_paths.h"

namespace {

namespace fs = std::filesystem;
using qzsuite::libdata::LibraryKind;

// The initializer of the local static runs once, so the folder name is fixed and the clean-up
// handler registered a single time, however often this is called. The process id in the name keeps
// two runs at the same time apart. Only the path is worked out here.
fs::path BenchRoot() {
  static const fs::path root = [] {
    const fs::path dir = fs::temp_directory_path() / ("qzbench_library_" + std::to_string(::getpid()));
    // Open connections do not keep the files from being removed.
    std::atexit([] {
      // The error_code overload matters: an exception leaving an exit handler would end the
      // program through std::terminate.
      std::error_code ec;
      // The path is built again instead of read from root: the handler is registered before root
      // is fully constructed, so at exit root is already destroyed when it runs.
      fs::remove_all(fs::temp_directory_path() / ("qzbench_library_" + std::to_string(::getpid())), ec);
    });
    return dir;
  }();
  return root;
}

CString Wide(const fs::path& p) { return CString(qzplat::Utf8ToWide(p.string())); }

// Gives each index its own number, a hundred to a group: 0 becomes 1-1, 99 becomes 1-100 and 100
// becomes 2-1.
CString RationNumber(int i) { return CString(std::to_wstring(i / 100 + 1) + L"-" + std::to_wstring(i % 100 + 1)); }
CString BillNumber(int i) {
  // Sixteen characters hold the prefix, any int and the terminator. Index 41 gives 010000041.
  wchar_t text[16];
  std::swprintf(text, 16, L"01%07d", i);
  return CString(text);
}

// A system data folder whose libraries hold `rows` rations and bill items,
// made once per size; the suite's paths then point at it.
void UseLibraries(int rows) {
  static std::map<int, fs::path> made;
  // A size not seen before gets an empty path here, and that emptiness is the sign that its
  // libraries must still be built.
  auto& dir = made[rows];
  if (dir.empty()) {
    dir = BenchRoot() / std::to_string(rows);
    CString error;
    if (!qzsuite::libdata::CreateLibraryFile(Wide(dir / "定额库" / "quota.qzdb"), LibraryKind::Quota, error) ||
        !qzsuite::libdata::CreateLibraryFile(Wide(dir / "清单库" / "bill.qzdb"), LibraryKind::Bill, error))
      std::abort();
    // The table objects below are given no path, so the suite has to point at the new folder
    // before they are used.
    QzMfc::Fun::SetSuitePaths(Wide(dir), CString());
    using R = CDERationTable::CFieldInfo;
    using I = CQDRuleIndex_mTable::CFieldInfo;
    CAccessDEData_RationTable rations;
    CAccessQDData_RuleIndex_mTable index;
    auto quota = rations.GetEmptyDataSet();
    auto bills = index.GetEmptyDataSet();
    for (int i = 0; i < rows; ++i) {
      const int q = quota->InsertRow(0);
      // Ids start at 1, while the numbers are derived from the index starting at 0.
      quota->SetAsInteger(R::id, q, i + 1);
      quota->SetAsString(R::denumber, q, RationNumber(i));
      quota->SetAsString(R::subname, q, L"人工挖土方 三类土 深1.5m以内");
      quota->SetAsString(R::unit, q, L"m3");
      quota->SetAsString(R::chapter, q, L"0101");
      const int b = bills->InsertRow(0);
      bills->SetAsInteger(I::id, b, i + 1);
      bills->SetAsString(I::nodeid, b, BillNumber(i));
      bills->SetAsString(I::qdid, b, BillNumber(i));
      bills->SetAsString(I::nodename, b, BillNumber(i) + L"  挖一般土方");
      bills->SetAsString(I::unit, b, L"m3");
    }
    // A failed save aborts, since a lookup in a missing or partly filled table would still yield a
    // time, but a meaningless one.
    if (!rations.SaveDataSet(*quota) || !index.SaveDataSet(*bills)) std::abort();
  }
  // Needed on each call, even for a size already built: after a run with 50000 rows, the next
  // benchmark's 5000 finds its folder in the map, and only this line switches the suite back to
  // it.
  QzMfc::Fun::SetSuitePaths(Wide(dir), CString());
}

void BM_RationByNumber_Indexed(benchmark::State& state) {
  const int rows = static_cast<int>(state.range(0));
  UseLibraries(rows);
  // The fixed seed gives the indexed and the scanning benchmark the same sequence of picks. Both
  // bounds of the distribution are inclusive, so each number asked for exists; rows must be at
  // least 1.
  std::mt19937 rng(1);
  std::uniform_int_distribution<int> pick(0, rows - 1);
  for (auto _ : state) {
    // The table object is a temporary made in every iteration, so its construction is timed
    // together with the lookup.
    auto found = CAccessDEData_RationTable().GetDataSet_DENumber(RationNumber(pick(rng)));
    benchmark::DoNotOptimize(found->GetAsString(L"subname", 1));
  }
}

void BM_RationByNumber_LoadAndScan(benchmark::State& state) {
  const int rows = static_cast<int>(state.range(0));
  UseLibraries(rows);
  std::mt19937 rng(1);
  std::uniform_int_distribution<int> pick(0, rows - 1);
  for (auto _ : state) {
    // Loading stays inside the timed loop because it is part of the cost being compared.
    auto all = CAccessDEData_RationTable().GetDataSet();
    // The row found goes straight into the read below without a test, which relies on picks
    // staying within the numbers UseLibraries wrote.
    const int row = UIFunction::FindString_DataSet(all.get(), L"denumber", RationNumber(pick(rng)));
    benchmark::DoNotOptimize(all->GetAsString(L"subname", row));
  }
}

void BM_BillByNumber_Indexed(benchmark::State& state) {
  const int rows = static_cast<int>(state.range(0));
  UseLibraries(rows);
  std::mt19937 rng(1);
  std::uniform_int_distribution<int> pick(0, rows - 1);
  for (auto _ : state) {
    auto found = CAccessQDData_RuleIndex_mTable().GetDataSet_QDID(BillNumber(pick(rng)));
    // UseLibraries writes the same text to nodeid and qdid, so the cell read here equals the
    // number searched for.
    benchmark::DoNotOptimize(found->GetAsString(L"nodeid", 1));
  }
}

void BM_BillByNumber_LoadAndScan(benchmark::State& state) {
  const int rows = static_cast<int>(state.range(0));
  UseLibraries(rows);
  std::mt19937 rng(1);
  std::uniform_int_distribution<int> pick(0, rows - 1);
  for (auto _ : state) {
    auto all = CAccessQDData_RuleIndex_mTable().GetDataSet();
    const int row = UIFunction::FindString_DataSet(all.get(), L"qdid", BillNumber(pick(rng)));
    benchmark::DoNotOptimize(all->GetAsString(L"nodeid", row));
  }
}

// The indexed runs report microseconds and the scanning runs milliseconds, so convert before
// comparing. The tenfold step in rows shows how each cost grows with the table.
BENCHMARK(BM_RationByNumber_Indexed)->Arg(5000)->Arg(50000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RationByNumber_LoadAndScan)->Arg(5000)->Arg(50000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BillByNumber_Indexed)->Arg(5000)->Arg(50000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BillByNumber_LoadAndScan)->Arg(5000)->Arg(50000)->Unit(benchmark::kMillisecond);

}  // namespace
