// What the library editors' saves and the picker's bill click cost on large
// libraries, each beside its reference in the same run:
// - saving 100,000 rations through the quota editor's save path
//   (QuotaLibraryModel::Save: the whole ration table replaced in one
//   transaction) beside a direct SQLite writer of the same rows;
// - saving 50,000 bill index rows through the bill editor's save path
//   beside a direct writer;
// - a click on a bill item in the picker, against 50,000 rations and 10,000
//   bills whose quota lists name 31 quota numbers: the indexed look-ups beside
//   loading the whole bill and ration tables per click and comparing every
//   ration with every number.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <vector>

#include <unistd.h>

#include "library/BillLibraryModel.h"
#include "library/DeChapterText.h"
#include "library/PickerLookup.h"
#include "library/QuotaLibraryModel.h"
#include "platform/text/cstring.h"
#include "platform/text/encoding.h"
#include "suite/qzlibdata/bill/CAccessQDData_BillTable.h"
#include "suite/qzlibdata/bill/CAccessQDData_RuleIndex_mTable.h"
#include "suite/qzlibdata/fields/CDEChapterTable.h"
#include "suite/qzlibdata/fields/CDERationTable.h"
#include "suite/qzlibdata/fields/CQDBillTable.h"
#include "suite/qzlibdata/fields/CQDRuleIndex_mTable.h"
#include "suite/qzlibdata/files/library_files.h"
#include "suite/qzlibdata/quota/CAccessDEData_ChapterTable.h"
#include "suite/qzlibdata/quota/CAccessDEData_RationTable.h"
#include "suite/qzlibdata/schema/library_schema.h"
#include "suite/qzlibdata/sqlite/LibraryConnections.h"
#include "suite/qzshared/paths/qzmfc_paths.h"

namespace {

namespace fs = std::filesystem;
using qzsuite::libdata::LibraryKind;
using R = CDERationTable::CFieldInfo;
using C = CDEChapterTable::CFieldInfo;
using I = CQDRuleIndex_mTable::CFieldInfo;
using B = CQDBillTable::CFieldInfo;

// Also the smallest ration count UseLibraries can take when it makes bills: DeChapterOf divides by
// it and uses the result as a modulus, which would be zero below 500.
constexpr int kRationsPerChapter = 500;

// The static is initialised once, so the clean-up at exit is registered once, however often the
// path is asked for.
fs::path BenchRoot() {
  static const fs::path root = [] {
    const fs::path dir = fs::temp_directory_path() / ("qzbench_editors_" + std::to_string(::getpid()));
    // std::atexit takes a plain function pointer, so the lambda can capture nothing and builds the
    // path again. The error_code overload keeps a failed removal from throwing during exit, which
    // would terminate the process.
    std::atexit([] {
      std::error_code ec;
      fs::remove_all(fs::temp_directory_path() / ("qzbench_editors_" + std::to_string(::getpid())), ec);
    });
    return dir;
  }();
  return root;
}

CString Wide(const fs::path& p) { return CString(qzplat::Utf8ToWide(p.string())); }
// The suite creates and saves these files, and the direct writers open the same ones, so both
// sides of a comparison write to the same table.
fs::path QuotaFile(const fs::path& dir) { return dir / "定额库" / "quota.qzdb"; }
fs::path BillFile(const fs::path& dir) { return dir / "清单库" / "bill.qzdb"; }

// b is passed even when the format has one placeholder; printf-style formatting ignores the
// surplus argument.
CString Format(const wchar_t* format, int a, int b = 0) {
  CString text;
  text.Format(format, a, b);
  return text;
}

// Ration i: chapter "01".."99" by 500, numbered "<chapter>-<n>".
CString ChapterOf(int i) { return Format(L"%02d%02d", i / kRationsPerChapter / 10 + 1, i / kRationsPerChapter % 10 + 1); }
// The part before the dash is a running chapter count, not the chapter code: ration 499 is "1-500"
// in chapter "0101", ration 500 is "2-1" in chapter "0102".
CString RationNumber(int i) { return Format(L"%d-%d", i / kRationsPerChapter + 1, i % kRationsPerChapter + 1); }

// Index row i: every 100 rows a 6-character chapter (under 2- and 4-character ones), else a bill item.
struct IndexRow {
  CString code, name, qdid, unit;
};
// Starts with "01", "0101", "010101", then the items "010101000" to "010101098", then chapter
// "010102". Parents come before their children.
std::vector<IndexRow> IndexRows(int rows) {
  std::vector<IndexRow> out;
  int chapter = 0, item = 0;
  while (static_cast<int>(out.size()) < rows) {
    // The chapter row and its 99 items, numbered 000 to 098, make the 100 rows.
    if (item == 0 || item == 99) {
      ++chapter;
      item = 0;
      const CString top = Format(L"%02d", (chapter - 1) / 100 % 100 + 1);
      const CString mid = top + Format(L"%02d", (chapter - 1) / 10 % 10 + 1);
      // A parent row is added only with its first child. Chapter 11 adds "0102" before "010201",
      // and chapter 101 adds "02" and "0201" before "020101".
      if ((chapter - 1) % 100 == 0) out.push_back({top, L"分部工程", L"", L""});
      if ((chapter - 1) % 10 == 0) out.push_back({mid, L"子分部工程", L"", L""});
      out.push_back({mid + Format(L"%02d", (chapter - 1) % 10 + 1), L"分项工程", L"", L""});
      continue;
    }
    // The last row is either the chapter row itself or an item of that chapter, and in both cases
    // its first six characters are the chapter code.
    const CString chapterCode = out.back().code.GetLength() == 6 ? out.back().code : out.back().code.Left(6);
    const CString code = chapterCode + Format(L"%03d", item++);
    // The name repeats the code in front of the text. Only items carry a qdid and a unit; the
    // chapter rows leave both empty.
    out.push_back({code, code + L"  挖一般土方", code, L"m3"});
  }
  // A chapter break can add three rows at once, so the list may overshoot by two. The cut makes
  // the count exact, which the row check in BM_BillEditorSave relies on; for rows = 1 only "01" is
  // left.
  out.resize(static_cast<std::size_t>(rows));
  return out;
}

// The quota list of bill b: a titled group of 20 quotas and one more, then 10 at the top level.
CString DeChapterOf(int b, int rations) {
  // Spreads the bills over the chapters that exist: 50,000 rations make 100 chapters, so bill 100
  // is back at chapter 1.
  const int chapter = b % (rations / kRationsPerChapter) + 1;
  // first is at most 400, so the highest number used, first + 49, is 449 and lies within the
  // chapter's 500. Bill 0 gives "挖运$1-1~1-20,1-31;1-41~1-50", which is 20 + 1 + 10 = 31 quotas,
  // all present in the table.
  const int first = b % 400 + 1;
  CString dechapter;
  dechapter.Format(L"挖运$%d-%d~%d-%d,%d-%d;%d-%d~%d-%d", chapter, first, chapter, first + 19, chapter, first + 30, chapter,
              first + 40, chapter, first + 49);
  return dechapter;
}
// Nine digits, different for each bill: bill 5 is "010000005". The picker benchmarks build the
// code to look up with the same function.
CString BillCode(int b) { return Format(L"01%07d", b); }

struct Libraries {
  fs::path dir;
  int rations = 0;
  int indexRows = 0;
  int bills = 0;
};

// A system data folder of its own per size, made once; the suite's paths then point at it.
const Libraries& UseLibraries(int rations, int indexRows, int bills) {
  // Map nodes do not move, so a reference returned earlier stays valid when another size is added.
  static std::map<std::vector<int>, Libraries> made;
  // A key seen for the first time gets an empty entry; the empty dir is the mark that the files
  // are still to be made.
  Libraries& lib = made[{rations, indexRows, bills}];
  if (lib.dir.empty()) {
    lib = {BenchRoot() / (std::to_string(rations) + "_" + std::to_string(indexRows) + "_" + std::to_string(bills)),
           rations, indexRows, bills};
    CString error;
    // Without its files no benchmark here can measure anything, so a failure ends the process.
    if (!qzsuite::libdata::CreateLibraryFile(Wide(QuotaFile(lib.dir)), LibraryKind::Quota, error) ||
        !qzsuite::libdata::CreateLibraryFile(Wide(BillFile(lib.dir)), LibraryKind::Bill, error))
      std::abort();
    qzsuite::libdata::CloseLibraryConnections();
    // The table classes below are given no path, so the suite's paths must point at the new folder
    // before any of them is used.
    QzMfc::Fun::SetSuitePaths(Wide(lib.dir), CString());
    CAccessDEData_ChapterTable chapterAccess;
    CAccessDEData_RationTable rationAccess;
    auto chapters = chapterAccess.GetEmptyDataSet();
    auto quota = rationAccess.GetEmptyDataSet();
    for (int i = 0; i < rations; ++i) {
      // The first ration of each chapter brings the chapter's row with it.
      if (i % kRationsPerChapter == 0) {
        const CString code = ChapterOf(i);
        // A code ending in 01 is the first of up to ten under its two-digit parent, so the parent
        // row goes in just before it: "02", then "0201".
        if (code.Right(2) == L"01") {
          const int top = chapters->InsertRow(0);
          chapters->SetAsString(C::chapter, top, code.Left(2));
          chapters->SetAsString(C::chaptername, top, L"分部");
          chapters->SetAsInteger(C::px, top, top);
        }
        const int c = chapters->InsertRow(0);
        chapters->SetAsString(C::chapter, c, code);
        chapters->SetAsString(C::chaptername, c, L"章节");
        chapters->SetAsInteger(C::px, c, c);
      }
      const int q = quota->InsertRow(0);
      quota->SetAsInteger(R::id, q, i + 1);
      quota->SetAsString(R::denumber, q, RationNumber(i));
      quota->SetAsString(R::subname, q, L"人工挖土方 三类土 深1.5m以内");
      quota->SetAsString(R::unit, q, L"m3");
      quota->SetAsString(R::chapter, q, ChapterOf(i));
      quota->SetAsInteger(R::extendflag, q, 0);
    }
    CAccessQDData_RuleIndex_mTable indexAccess;
    auto index = indexAccess.GetEmptyDataSet();
    int id = 0;
    for (const IndexRow& row : IndexRows(indexRows)) {
      const int r = index->InsertRow(0);
      index->SetAsInteger(I::id, r, ++id);
      index->SetAsString(I::nodeid, r, row.code);
      index->SetAsString(I::nodename, r, row.name);
      index->SetAsString(I::qdid, r, row.qdid);
      index->SetAsString(I::unit, r, row.unit);
    }
    CAccessQDData_BillTable billAccess;
    auto billSet = billAccess.GetEmptyDataSet();
    for (int b = 0; b < bills; ++b) {
      const int r = billSet->InsertRow(0);
      billSet->SetAsInteger(B::id, r, b + 1);
      billSet->SetAsString(B::qdnumber, r, BillCode(b));
      // Takes the same ration count as the loop above, so the quota numbers in the list refer to
      // rations that were written.
      billSet->SetAsString(B::dechapter, r, DeChapterOf(b, rations));
    }
    // The chain stops at the first save that fails; a partly filled library would distort the
    // timings.
    if (!chapterAccess.SaveDataSet(*chapters) || !rationAccess.SaveDataSet(*quota) || !indexAccess.SaveDataSet(*index) ||
        !billAccess.SaveDataSet(*billSet))
      std::abort();
  }
  // Done on each call, not only after making the files: an earlier benchmark may have left the
  // paths on a folder of another size. Each benchmark thus starts with the library connections
  // closed.
  qzsuite::libdata::CloseLibraryConnections();
  QzMfc::Fun::SetSuitePaths(Wide(lib.dir), CString());
  return lib;
}

// ---- saves

void BM_QuotaEditorSave(benchmark::State& state) {
  // One index row and one bill are enough, since only the rations are measured.
  // BM_QuotaSave_DirectWriter asks for the same sizes and so gets the same folder.
  UseLibraries(static_cast<int>(state.range(0)), 1, 1);
  auto model = library::QuotaLibraryModel::Load();
  // A short load would make the save look cheap, so the count is checked before timing starts.
  if (model->Rations().GetRowCount() != state.range(0)) std::abort();
  for (auto _ : state) {
    CString error;
    // The model is loaded once and saved unchanged again and again, so only the save is timed.
    if (!model->Save(error)) state.SkipWithError(error.ToUtf8().c_str());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The same rows written by hand: one transaction, one prepared statement.
void DirectWrite(const fs::path& file, const char* table, const char* insert, int columns,
                 const std::vector<std::vector<std::string>>& rows, benchmark::State& state) {
  sqlite3* db = nullptr;
  if (sqlite3_open(file.string().c_str(), &db) != SQLITE_OK) std::abort();
  // The benchmark loop runs here, so opening the file and building the rows stay outside the
  // measured time.
  for (auto _ : state) {
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    // Emptying the table in the same transaction keeps the row count constant over the iterations
    // and frees the ids for the inserts that follow.
    sqlite3_exec(db, (std::string("DELETE FROM ") + table).c_str(), nullptr, nullptr, nullptr);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, insert, -1, &st, nullptr);
    for (const auto& row : rows) {
      // SQLite numbers parameters from 1 and the row's texts from 0, so row[c] goes to parameter c
      // + 1. The first column is the id and is bound as an integer, the others as text.
      sqlite3_bind_int64(st, 1, std::stoll(row[0]));
      // SQLITE_STATIC makes SQLite use the text in place without a copy, which is right only
      // because rows outlives the statement and does not change.
      for (int c = 1; c < columns; ++c) sqlite3_bind_text(st, c + 1, row[c].c_str(), -1, SQLITE_STATIC);
      if (sqlite3_step(st) != SQLITE_DONE) std::abort();
      // A stepped statement must be reset before it takes new bindings.
      sqlite3_reset(st);
    }
    sqlite3_finalize(st);
    if (sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) std::abort();
  }
  sqlite3_close(db);
  state.SetItemsProcessed(state.iterations() * static_cast<long long>(rows.size()));
}

void BM_QuotaSave_DirectWriter(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const Libraries& lib = UseLibraries(n, 1, 1);
  // The raw handle opened next writes to this file, so the suite's own connections are closed
  // beforehand.
  qzsuite::libdata::CloseLibraryConnections();
  std::vector<std::vector<std::string>> rows;
  for (int i = 0; i < n; ++i)
    rows.push_back({std::to_string(i + 1), RationNumber(i).ToUtf8(), "人工挖土方 三类土 深1.5m以内", "m3",
                    ChapterOf(i).ToUtf8(), "0"});
  DirectWrite(QuotaFile(lib.dir), "DERation",
              "INSERT INTO DERation (id, denumber, subname, unit, chapter, extendflag) VALUES (?1, ?2, ?3, ?4, ?5, ?6)", 6,
              rows, state);
}

void BM_BillEditorSave(benchmark::State& state) {
  // 500 rations is the fewest that DeChapterOf can work with; only the index size varies.
  UseLibraries(kRationsPerChapter, static_cast<int>(state.range(0)), 1);
  auto model = library::BillLibraryModel::Load();
  if (model->Index().GetRowCount() != state.range(0)) std::abort();
  for (auto _ : state) {
    CString error;
    if (!model->Save(error)) state.SkipWithError(error.ToUtf8().c_str());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_BillSave_DirectWriter(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const Libraries& lib = UseLibraries(kRationsPerChapter, n, 1);
  qzsuite::libdata::CloseLibraryConnections();
  std::vector<std::vector<std::string>> rows;
  // Ids count from 1 in row order, as in UseLibraries, so the direct writer puts back the same ids
  // as the library was made with.
  int id = 0;
  for (const IndexRow& row : IndexRows(n))
    rows.push_back({std::to_string(++id), row.code.ToUtf8(), row.name.ToUtf8(), row.qdid.ToUtf8(), row.unit.ToUtf8(), ""});
  DirectWrite(BillFile(lib.dir), "QDRuleIndex_m",
              "INSERT INTO QDRuleIndex_m (id, nodeid, nodename, qdid, unit, csxm) VALUES (?1, ?2, ?3, ?4, ?5, ?6)", 6, rows,
              state);
}

// ---- the picker's bill click

constexpr int kPickerRations = 50000;
constexpr int kPickerBills = 10000;

void BM_PickerBillClick_Indexed(benchmark::State& state) {
  UseLibraries(kPickerRations, 1, kPickerBills);
  // The fixed seed is the same in both picker benchmarks, so they click through the same sequence
  // of bills.
  std::mt19937 rng(1);
  std::uniform_int_distribution<int> pick(0, kPickerBills - 1);
  long long nodes = 0;
  for (auto _ : state) {
    const library::BillRations found = library::LookUpBillRations(BillCode(pick(rng)));
    // Adds up the rations of all groups, so the check below covers each click of the run.
    for (const auto& g : found.groups) nodes += static_cast<long long>(g.rations.size());
    benchmark::DoNotOptimize(found);
  }
  // 31 is what DeChapterOf puts into each list: a range of 20, a single one and a range of 10.
  if (nodes != state.iterations() * 31) state.SkipWithError("a click did not list 31 quotas");
}

// The click as the loaded tables give it: the first bill row of the code,
// then every ration compared with every number of each group.
void BM_PickerBillClick_LoadAll(benchmark::State& state) {
  UseLibraries(kPickerRations, 1, kPickerBills);
  std::mt19937 rng(1);
  std::uniform_int_distribution<int> pick(0, kPickerBills - 1);
  long long nodes = 0;
  for (auto _ : state) {
    const CString code = BillCode(pick(rng));
    // Both tables are loaded inside the loop, because that load per click is the cost the indexed
    // look-up is compared with.
    auto bills = CAccessQDData_BillTable().GetDataSet();
    CString dechapter;
    for (int r = 1; r <= bills->GetRowCount(); ++r)
      if (bills->GetAsString(B::qdnumber, r) == code) {
        dechapter = bills->GetAsString(B::dechapter, r);
        break;
      }
    const library::DeChapterParse parse = library::ParseDeChapter(dechapter);
    auto rations = CAccessDEData_RationTable().GetDataSet();
    std::vector<library::PickerRation> shown;
    for (const library::DeChapterGroup& g : parse.groups)
      for (int r = 1; r <= rations->GetRowCount(); ++r) {
        // No early exit after a match: each group scans all 50,000 rations, and a number named
        // twice in a group would be listed twice.
        const CString number = rations->GetAsString(R::denumber, r);
        for (const CString& wanted : g.numbers)
          if (wanted == number)
            shown.push_back({rations->GetAsInteger(R::id, r), L"[" + number + L"]\t" + rations->GetAsString(R::subname, r) +
                                                                  L"\\" + rations->GetAsString(R::unit, r)});
      }
    nodes += static_cast<long long>(shown.size());
    benchmark::DoNotOptimize(shown);
  }
  // The same total as for the indexed look-up, so both ways are held to the same result.
  if (nodes != state.iterations() * 31) state.SkipWithError("a click did not list 31 quotas");
}

BENCHMARK(BM_QuotaEditorSave)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QuotaSave_DirectWriter)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BillEditorSave)->Arg(50000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BillSave_DirectWriter)->Arg(50000)->Unit(benchmark::kMillisecond);
// The picker benchmarks take no argument because their sizes are constants. Mind the units when
// comparing them: microseconds here, milliseconds for the full load.
BENCHMARK(BM_PickerBillClick_Indexed)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PickerBillClick_LoadAll)->Unit(benchmark::kMillisecond);

}  // namespace
