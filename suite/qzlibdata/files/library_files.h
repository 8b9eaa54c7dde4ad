// Where the quota and bill libraries live. Each library is one SQLite file
// under the system data folder, reached through a connection number of the
// suite's connection manager:
//   connection 1  the quota library  <system data>\定额库\quota.qzdb
//   connection 3  the bill library   <system data>\清单库\bill.qzdb
// A file registered with CConnectManager::RegisterFile for the number takes
// the place of the default one. Connection 0 is the project's database and
// 2 the library service's system tables (the model-check module table).
#pragma once
#include <optional>

#include "platform/text/cstring.h"

namespace qzsuite::libdata {

enum class LibraryKind { Quota, Bill };

inline constexpr int kQuotaConnection = 1;
inline constexpr int kBillConnection = 3;
// The library service's system tables (the model-check module table):
//   connection 2  <system data>\sysdata\system.qzdb
inline constexpr int kSystemConnection = 2;
inline constexpr const wchar_t* kSystemTablesFile = L"\\sysdata\\system.qzdb";

// Below the system data folder, in the suite's "\" form.
inline constexpr const wchar_t* kQuotaLibraryFile = L"\\定额库\\quota.qzdb";
inline constexpr const wchar_t* kBillLibraryFile = L"\\清单库\\bill.qzdb";

int ConnectionOf(LibraryKind kind);
// The library that connection n holds; nothing for any other connection.
std::optional<LibraryKind> KindOfConnection(int n);
// "定额库" or "清单库", for messages.
const wchar_t* LibraryTitle(LibraryKind kind);

// The file of connection n: the one registered with the connection manager,
// else the library's default file under the system data folder; "" when
// neither is known (no system data folder set).
CString LibraryFilePath(int n);

}  // namespace qzsuite::libdata
