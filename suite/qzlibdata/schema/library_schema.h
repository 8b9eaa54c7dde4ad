// The tables of the quota and bill library files as code defines them: the
// one source of the identifiers that SQL statements use and of the fields of
// the data sets the accessors hand out.
//
// A library file carries its kind in PRAGMA application_id and its schema
// version in PRAGMA user_version.
#pragma once
#include <vector>

#include "platform/text/cstring.h"
#include "suite/qzlibdata/files/library_files.h"
#include "suite/qztables/CSqliteDataBase.h"
#include "suite/qztables/NDataModelDataSet.h"
#include "suite/qztables/SqliteTable.h"

namespace qzsuite::libdata {

// Raise with every change of the tables and add the step from the previous
// version to the migrations.
inline constexpr int kLibrarySchemaVersion = 1;
inline constexpr int kQuotaApplicationId = 0x515A4445;  // "QZDE"
inline constexpr int kBillApplicationId = 0x515A5144;   // "QZQD"

using LibTable = qztables::TableDef;
using qztables::AddTableFields;
using qztables::Quoted;

// Quota library.
const LibTable& ChapterTableDef();
const LibTable& RationTableDef();
// Bill library.
const LibTable& BillIndexTableDef();
const LibTable& BillAttTableDef();
const LibTable& BillTableDef();

const std::vector<const LibTable*>& TablesOf(LibraryKind kind);

// Checks an opened file: a library of the kind and of this schema version;
// an older version is brought up to date. False with a message otherwise.
bool CheckLibrarySchema(CSqliteDataBase& db, LibraryKind kind, CString& error);

// Creates an empty library file of the kind at a suite path (its folder made
// when missing); refuses a file that exists. No file is left on failure.
bool CreateLibraryFile(const CString& path, LibraryKind kind, CString& error);

}  // namespace qzsuite::libdata
