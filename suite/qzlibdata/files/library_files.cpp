/*
 * Translates between library kinds and connection numbers and finds the file behind a number. A
 * path registered with the connection manager wins over the default below the system data folder.
 */
#include "suite/qzlibdata/files/library_files.h"

#include "suite/qzlibdata/connect/CConnectManager.h"
#include "suite/qzshared/paths/qzmfc_paths.h"

namespace qzsuite::libdata {

int ConnectionOf(LibraryKind kind) { return kind == LibraryKind::Quota ? kQuotaConnection : kBillConnection; }

std::optional<LibraryKind> KindOfConnection(int n) {
  if (n == kQuotaConnection) return LibraryKind::Quota;
  if (n == kBillConnection) return LibraryKind::Bill;
  return std::nullopt;
}

const wchar_t* LibraryTitle(LibraryKind kind) { return kind == LibraryKind::Quota ? L"定额库" : L"清单库"; }

CString LibraryFilePath(int n) {
  const CString registered = CConnectManager::Instance()->GetFilePath(n);
  // Connection 0 ends here even when its path is empty, as it has no default file.
  if (!registered.IsEmpty() || n == 0) return registered;
  const auto kind = KindOfConnection(n);
  // The system connection has no library kind, so it is told apart from unknown numbers here.
  if (!kind && n != kSystemConnection) return CString();
  const CString sysData = QzMfc::Fun::GetSysDataPath();
  if (sysData.IsEmpty()) return CString();
  if (!kind) return sysData + kSystemTablesFile;
  return sysData + (*kind == LibraryKind::Quota ? kQuotaLibraryFile : kBillLibraryFile);
}

}  // namespace qzsuite::libdata
