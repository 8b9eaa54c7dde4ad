#include "samples/libraries/system_tables_builder.h"

#include <filesystem>

#include "platform/win/path_map.h"
#include "samples/generator/tsv_table.h"
#include "suite/qzlibdata/schema/system_tables.h"
#include "suite/qztables/CSqliteDataBase.h"

namespace qzsample {

bool BuildSystemTables(const std::string& sourceDir, const CString& path, CString& error) {
  TsvTable tsv;
  if (!ReadTsv((std::filesystem::path(sourceDir) / "cloud_check_modules.tsv").string(), true, tsv, error)) return false;
  if (!qzsuite::libdata::CreateSystemTablesFile(path, error)) return false;
  bool ok = false;
  {
    CSqliteDataBase db;
    const auto native = qzplat::NativePath(path.str());
    if (native && db.Open(CString(qzplat::WideFromNative(*native)), false)) {
      const qztables::TableDef& def = qzsuite::libdata::CloudCheckModuleTableDef();
      auto set = qztables::EmptyTableSet(def);
      ok = true;
      for (const auto& cells : tsv.rows) {
        const int r = set->InsertRow(0);
        for (std::size_t c = 0; c < tsv.header.size(); ++c) {
          if (set->FindField(tsv.header[c]) < 0) {
            error.Format(L"cloud_check_modules.tsv: unknown field %s", tsv.header[c]);
            ok = false;
          } else if (!cells[c].IsEmpty()) {
            set->SetAsString(tsv.header[c], r, cells[c]);
          }
        }
      }
      if (ok) ok = qztables::SaveRows(db, def, *set, error);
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
