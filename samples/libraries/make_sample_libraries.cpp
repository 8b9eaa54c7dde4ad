// Builds the sample quota and bill libraries into a system data folder:
//   qzsample_libraries --src DIR --sysdata DIR
// writes <sysdata>/定额库/quota.qzdb, <sysdata>/清单库/bill.qzdb and the system
// tables <sysdata>/sysdata/system.qzdb. Existing
// files are replaced; on failure none is left.
#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/win/path_map.h"
#include "samples/libraries/sample_library_builder.h"
#include "samples/libraries/system_tables_builder.h"
#include "suite/qzlibdata/connect/CConnectManager.h"
#include "suite/qzlibdata/files/library_files.h"
#include "suite/qzlibdata/schema/library_schema.h"
#include "suite/qzlibdata/sqlite/LibraryConnections.h"

namespace {

using qzsuite::libdata::LibraryKind;

int Fail(const CString& message) {
  std::fprintf(stderr, "qzsample_libraries: %s\n", message.ToUtf8().c_str());
  return 1;
}

void Remove(const CString& path) {
  std::error_code ec;
  if (const auto native = qzplat::NativePath(path.str())) std::filesystem::remove(*native, ec);
}

bool Build(LibraryKind kind, const CString& path, const std::string& src, CString& error) {
  const int n = qzsuite::libdata::ConnectionOf(kind);
  Remove(path);
  bool ok = qzsuite::libdata::CreateLibraryFile(path, kind, error) && CConnectManager::Instance()->RegisterFile(n, path);
  if (ok) {
    ok = kind == LibraryKind::Quota ? qzsample::FillQuotaLibrary(src, error) : qzsample::FillBillLibrary(src, error);
  }
  qzsuite::libdata::CloseLibraryConnections();
  CConnectManager::Instance()->UnregisterFile(n);
  if (!ok) Remove(path);
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  std::string src, sysdata;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string arg = argv[i];
    if (arg == "--src") src = argv[i + 1];
    else if (arg == "--sysdata") sysdata = argv[i + 1];
    else return Fail(CString(L"unknown argument ") + CString(arg));
  }
  if (src.empty() || sysdata.empty() || argc % 2 == 0) return Fail(L"usage: --src DIR --sysdata DIR");

  const CString root(sysdata);
  CString error;
  if (!Build(LibraryKind::Quota, root + qzsuite::libdata::kQuotaLibraryFile, src, error)) return Fail(error);
  if (!Build(LibraryKind::Bill, root + qzsuite::libdata::kBillLibraryFile, src, error)) return Fail(error);
  // ==== model check engine: the system tables file (connection 2) ====
  const CString systemTables = root + qzsuite::libdata::kSystemTablesFile;
  Remove(systemTables);
  if (!qzsample::BuildSystemTables(src, systemTables, error)) return Fail(error);
  // ==== end of model check engine ====
  return 0;
}
