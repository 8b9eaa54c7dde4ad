/*
 * Creates a database file and loads two of its tables from TSV sources. Each source is first read
 * whole, then copied into an in-memory row set matched to the table by header names, and written
 * by one SaveRows call. The tables are filled in turn, and a failure at any step leads to the file
 * being removed.
 */
#include "samples/libraries/system_tables_builder.h"

#include <filesystem>

#include "platform/win/path_map.h"
#include "samples/generator/tsv_table.h"
#include "suite/qzlibdata/schema/system_tables.h"
#include "suite/qztables/CSqliteDataBase.h"

namespace qzsample {
namespace {

// The rows of one TSV file into one table.
bool FillTable(CSqliteDataBase& db, const qztables::TableDef& def, const std::string& sourceDir, const char* file,
               CString& error) {
  TsvTable tsv;
  if (!ReadTsv((std::filesystem::path(sourceDir) / file).string(), true, tsv, error)) return false;
  auto set = qztables::EmptyTableSet(def);
  for (const auto& cells : tsv.rows) {
    const int r = set->InsertRow(0);
    for (std::size_t c = 0; c < tsv.header.size(); ++c) {
      if (set->FindField(tsv.header[c]) < 0) {
        error.Format(L"%s: unknown field %s", CString(file).GetString(), tsv.header[c].GetString());
        return false;
      }
      // An empty cell is never assigned, so the field stays as InsertRow left it.
      if (!cells[c].IsEmpty()) set->SetAsString(tsv.header[c], r, cells[c]);
    }
  }
  return qztables::SaveRows(db, def, *set, error);
}

}  // namespace

bool BuildSystemTables(const std::string& sourceDir, const CString& path, CString& error) {
  if (!qzsuite::libdata::CreateSystemTablesFile(path, error)) return false;
  bool ok = false;
  {
    // The inner scope destroys db before the file is removed below.
    CSqliteDataBase db;
    const auto native = qzplat::NativePath(path.str());
    if (native && db.Open(CString(qzplat::WideFromNative(*native)), false)) {
      // The && stops at the first table that fails, so error keeps that table's message.
      ok = FillTable(db, qzsuite::libdata::CloudCheckModuleTableDef(), sourceDir, "cloud_check_modules.tsv", error) &&
           FillTable(db, qzsuite::libdata::ComTypeListTableDef(), sourceDir, "com_types.tsv", error);
    } else {
      error.Format(L"cannot open %s", path);
    }
  }
  if (!ok) {
    std::error_code ec;
    if (const auto native = qzplat::NativePath(path.str())) std::filesystem::remove(*native, ec);
  }
  return ok;
}

}  // namespace qzsample
