// The data set's filter plus sort beside the same query in SQLite's in-memory
// database (WHERE floorid = ? ORDER BY indexs, id DESC) and beside the floor
// of the job: plain structs in one array, filtered into an index that is then
// sorted. The arguments are the number of rows and of floors (1/floors of the
// rows match). The merge-back case starts each query from the previous one's
// result, so that the filter first brings the hidden rows back, as the editor's
// floor changes do.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "suite/qztables/NDataModelDataSet.h"

namespace {

struct Row {
  int id;
  std::wstring floor;
  int indexs;
  std::wstring name;
  double quantity;
};

std::vector<Row> MakeRows(int count, int floors) {
  std::mt19937 rng(20180209);
  std::uniform_int_distribution<int> floor(1, floors), indexs(1, 1000);
  std::vector<Row> rows;
  rows.reserve(static_cast<std::size_t>(count));
  for (int i = 1; i <= count; ++i)
    rows.push_back({i, std::to_wstring(floor(rng)), indexs(rng), L"其他项目 " + std::to_wstring(i), i * 0.25});
  return rows;
}

void Load(NDataModelDataSet& set, const std::vector<Row>& rows) {
  set.AddField(L"id", ftInteger, true);
  set.AddField(L"floorid", ftString);
  set.AddField(L"indexs", ftInteger);
  set.AddField(L"calitemname", ftString);
  set.AddField(L"quantity", ftFloat);
  for (const Row& r : rows) {
    const int n = set.InsertRow(0);
    set.SetAsInteger(0, n, r.id);
    set.SetAsString(1, n, r.floor.c_str());
    set.SetAsInteger(2, n, r.indexs);
    set.SetAsString(3, n, r.name.c_str());
    set.SetAsFloat(4, n, r.quantity);
  }
}

void Query(NDataModelDataSet& set) {
  set.ResetFilter(1);
  set.SetFilter(L"floorid", L"=", L"1");
  set.DoFilter();
  set.ResetSortField();
  set.AddSortField(L"indexs", 1);
  set.AddSortField(L"id", 0);
  set.Sort();
}

void BM_DataSetFilterSort(benchmark::State& state) {
  const auto rows = MakeRows(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  NDataModelDataSet set;
  Load(set, rows);
  for (auto _ : state) {
    // Back to the loaded order, so that each sort starts from the same rows.
    state.PauseTiming();
    set.ResetFilter(1);
    set.ResetSortField();
    set.AddSortField(L"id", 1);
    set.Sort();
    state.ResumeTiming();
    Query(set);
    benchmark::DoNotOptimize(set.GetAsInteger(0, 1));
  }
  state.counters["matched"] = set.GetRowCount();
}

// The previous query's hidden rows merge back before the next filter.
void BM_DataSetFilterSortMergeBack(benchmark::State& state) {
  const auto rows = MakeRows(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  NDataModelDataSet set;
  Load(set, rows);
  set.SetFilter(L"floorid", L"=", L"1");
  set.DoFilter();
  for (auto _ : state) {
    set.SetFilter(L"floorid", L"=", L"1");
    set.DoFilter();
    set.ResetSortField();
    set.AddSortField(L"indexs", 1);
    set.AddSortField(L"id", 0);
    set.Sort();
    set.ClearFilter();
    benchmark::DoNotOptimize(set.GetAsInteger(0, 1));
  }
  state.counters["matched"] = set.GetRowCount();
}

// The floor: the rows as plain structs, filtered into an index, the index sorted.
void BM_PlainStructFilterSort(benchmark::State& state) {
  const auto rows = MakeRows(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  std::vector<std::uint32_t> index;
  for (auto _ : state) {
    index.clear();
    for (std::size_t i = 0; i < rows.size(); ++i)
      if (rows[i].floor == L"1") index.push_back(static_cast<std::uint32_t>(i));
    std::sort(index.begin(), index.end(), [&](std::uint32_t a, std::uint32_t b) {
      const Row& x = rows[a];
      const Row& y = rows[b];
      return x.indexs != y.indexs ? x.indexs < y.indexs : x.id > y.id;
    });
    benchmark::DoNotOptimize(index.data());
  }
  state.counters["matched"] = static_cast<double>(index.size());
}

void BM_SqliteWhereOrderBy(benchmark::State& state) {
  const auto rows = MakeRows(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  sqlite3* db = nullptr;
  sqlite3_open(":memory:", &db);
  sqlite3_exec(db,
               "CREATE TABLE EditOtherItem(id INTEGER PRIMARY KEY, floorid TEXT, indexs INTEGER, calitemname TEXT, "
               "quantity REAL)",
               nullptr, nullptr, nullptr);
  sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
  sqlite3_stmt* ins = nullptr;
  sqlite3_prepare_v2(db, "INSERT INTO EditOtherItem VALUES(?1,?2,?3,?4,?5)", -1, &ins, nullptr);
  for (const Row& r : rows) {
    const std::string floor(r.floor.begin(), r.floor.end());
    const CString name(r.name);
    const std::string utf8 = name.ToUtf8();
    sqlite3_bind_int(ins, 1, r.id);
    sqlite3_bind_text(ins, 2, floor.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_int(ins, 3, r.indexs);
    sqlite3_bind_text(ins, 4, utf8.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_double(ins, 5, r.quantity);
    sqlite3_step(ins);
    sqlite3_reset(ins);
  }
  sqlite3_finalize(ins);
  sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
  sqlite3_stmt* q = nullptr;
  sqlite3_prepare_v2(db, "SELECT * FROM EditOtherItem WHERE floorid = ?1 ORDER BY indexs, id DESC", -1, &q, nullptr);
  int matched = 0;
  for (auto _ : state) {
    sqlite3_bind_text(q, 1, "1", -1, SQLITE_STATIC);
    matched = 0;
    while (sqlite3_step(q) == SQLITE_ROW) {
      benchmark::DoNotOptimize(sqlite3_column_int(q, 0));
      ++matched;
    }
    sqlite3_reset(q);
  }
  state.counters["matched"] = matched;
  sqlite3_finalize(q);
  sqlite3_close(db);
}

}  // namespace

void Sizes(benchmark::internal::Benchmark* b) {
  b->ArgNames({"rows", "floors"});
  for (int rows : {10000, 100000, 1000000}) b->Args({rows, 20});
  b->Args({100000, 2});
  b->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_DataSetFilterSort)->Apply(Sizes);
BENCHMARK(BM_DataSetFilterSortMergeBack)->Apply(Sizes);
BENCHMARK(BM_SqliteWhereOrderBy)->Apply(Sizes);
BENCHMARK(BM_PlainStructFilterSort)->Apply(Sizes);
