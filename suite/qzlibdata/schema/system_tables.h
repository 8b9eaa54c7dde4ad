// The library service's system tables file (connection 2): the tables the
// suite's modules read as configuration, so far the model check's module
// table "CloudCheckModule". The file carries "QZSY" in PRAGMA
// application_id and its version in PRAGMA user_version.
#pragma once
#include "platform/text/cstring.h"
#include "suite/qztables/CSqliteDataBase.h"
#include "suite/qztables/SqliteTable.h"

namespace qzsuite::libdata {

inline constexpr int kSystemTablesApplicationId = 0x515A5359;  // "QZSY"
inline constexpr int kSystemTablesVersion = 1;

// "CloudCheckModule": one row per check type of the model check (key "id").
const qztables::TableDef& CloudCheckModuleTableDef();

// Creates a new system tables file; refuses an existing file.
bool CreateSystemTablesFile(const CString& path, CString& error);
// Checks an opened file: a system tables file of this version.
bool CheckSystemTables(CSqliteDataBase& db, CString& error);

}  // namespace qzsuite::libdata
