// The library service's system tables file (connection 2): the tables the
// suite's modules read as configuration: the model check's module table
// "CloudCheckModule" and the component-type catalogue "ComTypeList"
// (version 2; a version-1 file has no catalogue). The file carries "QZSY" in PRAGMA
// application_id and its version in PRAGMA user_version.
#pragma once
#include "platform/text/cstring.h"
#include "suite/qztables/CSqliteDataBase.h"
#include "suite/qztables/SqliteTable.h"

namespace qzsuite::libdata {

inline constexpr int kSystemTablesApplicationId = 0x515A5359;  // "QZSY"
inline constexpr int kSystemTablesVersion = 2;

// "CloudCheckModule": one row per check type of the model check (key "id").
const qztables::TableDef& CloudCheckModuleTableDef();

// "ComTypeList": the suite's component types (key "code"): each family (a
// multiple of 100) and its types, "edition" 1 the quantity edition's list,
// 2 the rebar edition's, 3 both; "members" the types a group of the rebar
// list stands for ("302,303,308"); "sortid" the order of the lists.
const qztables::TableDef& ComTypeListTableDef();

// Creates a new system tables file; refuses an existing file.
bool CreateSystemTablesFile(const CString& path, CString& error);
// Checks an opened file: a system tables file of this version.
bool CheckSystemTables(CSqliteDataBase& db, CString& error);

}  // namespace qzsuite::libdata
