/*
 * Defines the tables of both library files and uses those definitions to create and check files.
 * TablesOf lists the tables of a kind, and creation and checking both walk that list, so they
 * agree on what a library holds. A new file gets its tables, kind and version in one transaction.
 * A check goes from kind to version, then migration, then the presence of the tables.
 */
#include "suite/qzlibdata/schema/library_schema.h"

#include <filesystem>
#include <functional>
#include <system_error>

#include "platform/text/crt.h"
#include "platform/win/path_map.h"
#include "suite/qzlibdata/fields/CDEChapterTable.h"
#include "suite/qzlibdata/fields/CDERationTable.h"
#include "suite/qzlibdata/fields/CQDAttTable.h"
#include "suite/qzlibdata/fields/CQDBillTable.h"
#include "suite/qzlibdata/fields/CQDRuleIndex_mTable.h"
#include "suite/qztables/CSqliteDBStmt.h"

namespace qzsuite::libdata {

const LibTable& ChapterTableDef() {
  using F = CDEChapterTable::CFieldInfo;
  // In order: table name, key, fields, index statements and sort order. The static is built on
  // first use and lives until the process ends, so references and pointers to it stay valid.
  // Sorting by code puts "01" before "0101", a parent before its child.
  static const LibTable def{L"DEChapter",
                            F::chapter,
                            {{F::chapter, ftString}, {F::chaptername, ftString}, {F::px, ftInteger}},
                            {},
                            L"\"chapter\""};
  return def;
}

const LibTable& RationTableDef() {
  using F = CDERationTable::CFieldInfo;
  // The two indexes serve the accessor's look-ups by quota number and by chapter.
  static const LibTable def{L"DERation",
                            F::id,
                            {{F::id, ftInteger},
                             {F::denumber, ftString},
                             {F::subname, ftString},
                             {F::unit, ftString},
                             {F::chapter, ftString},
                             {F::extendflag, ftInteger}},
                            {L"CREATE INDEX IF NOT EXISTS \"DERation_denumber\" ON \"DERation\" (\"denumber\")", L"CREATE INDEX IF NOT EXISTS \"DERation_chapter\" ON \"DERation\" (\"chapter\")"},
                            L"\"id\""};
  return def;
}

const LibTable& BillIndexTableDef() {
  using F = CQDRuleIndex_mTable::CFieldInfo;
  // The node code and the bill number are each searched on their own, hence one index for each.
  static const LibTable def{L"QDRuleIndex_m",
                            F::id,
                            {{F::id, ftInteger},
                             {F::nodeid, ftString},
                             {F::nodename, ftString},
                             {F::qdid, ftString},
                             {F::unit, ftString},
                             {F::csxm, ftString}},
                            {L"CREATE INDEX IF NOT EXISTS \"QDRuleIndex_m_nodeid\" ON \"QDRuleIndex_m\" (\"nodeid\")", L"CREATE INDEX IF NOT EXISTS \"QDRuleIndex_m_qdid\" ON \"QDRuleIndex_m\" (\"qdid\")"},
                            L"\"id\""};
  return def;
}

const LibTable& BillAttTableDef() {
  using F = CQDAttTable::CFieldInfo;
  // The rows of one bill item are fetched by its code, which the index serves, and come in id
  // order.
  static const LibTable def{L"QDAtt",
                            F::id,
                            {{F::id, ftInteger},
                             {F::qdnumber, ftString},
                             {F::m_parmname, ftString},
                             {F::m_parmvalue, ftString},
                             {F::m_listdata, ftString}},
                            {L"CREATE INDEX IF NOT EXISTS \"QDAtt_qdnumber\" ON \"QDAtt\" (\"qdnumber\")"},
                            L"\"id\""};
  return def;
}

const LibTable& BillTableDef() {
  using F = CQDBillTable::CFieldInfo;
  static const LibTable def{L"QDBill",
                            F::id,
                            {{F::id, ftInteger}, {F::qdnumber, ftString}, {F::dechapter, ftString}},
                            {L"CREATE INDEX IF NOT EXISTS \"QDBill_qdnumber\" ON \"QDBill\" (\"qdnumber\")"},
                            L"\"id\""};
  return def;
}

const std::vector<const LibTable*>& TablesOf(LibraryKind kind) {
  // A table added here is created in new files and also demanded of existing ones, so files made
  // earlier fail the check unless a migration step creates it.
  static const std::vector<const LibTable*> quota{&ChapterTableDef(), &RationTableDef()};
  static const std::vector<const LibTable*> bill{&BillIndexTableDef(), &BillAttTableDef(), &BillTableDef()};
  return kind == LibraryKind::Quota ? quota : bill;
}

namespace {

int ApplicationIdOf(LibraryKind kind) { return kind == LibraryKind::Quota ? kQuotaApplicationId : kBillApplicationId; }

using qztables::ReadPragma;
using qztables::SetPragma;
using qztables::TableExists;

bool CreateTables(CSqliteDataBase& db, LibraryKind kind) {
  for (const LibTable* t : TablesOf(kind))
    if (!qztables::CreateTable(db, *t)) return false;
  // The kind and version are written after the tables, in the transaction that the caller holds
  // open.
  return SetPragma(db, L"application_id", ApplicationIdOf(kind)) && SetPragma(db, L"user_version", kLibrarySchemaVersion);
}

// Step from version (index + 1) to the next, per kind; none yet.
const std::vector<std::function<bool(CSqliteDataBase&)>>& Migrations(LibraryKind) {
  static const std::vector<std::function<bool(CSqliteDataBase&)>> none;
  return none;
}

}  // namespace

bool CheckLibrarySchema(CSqliteDataBase& db, LibraryKind kind, CString& error) {
  const CString title = LibraryTitle(kind);
  int appId = 0, version = 0;
  // SQLite does not read a file's contents when opening it, so a damaged file or one that is no
  // database may show itself only at this first read.
  if (!ReadPragma(db, L"application_id", appId) || !ReadPragma(db, L"user_version", version)) {
    error = L"文件已损坏或不是" + title + L"文件";
    return false;
  }
  // A database that never set an application id reports 0, so it is turned away here as a file of
  // another kind.
  if (appId != ApplicationIdOf(kind)) {
    error = L"文件不是" + title + L"文件";
    return false;
  }
  // A file from a newer program may have a layout this code does not know, so it is refused and
  // left as it is.
  if (version > kLibrarySchemaVersion) {
    error.Format(L"%s的版本(%d)高于本程序支持的版本(%d)", title, version, kLibrarySchemaVersion);
    return false;
  }
  if (version < kLibrarySchemaVersion) {
    const auto& steps = Migrations(kind);
    CSqliteTransaction tx(db);
    // Versions start at 1. A file with the right kind but version 0 has no step to start from and
    // ends in the error below.
    bool ok = tx.IsActive() && version >= 1;
    // Step v - 1 leads from version v to v + 1. If the schema version were 3, a file of version 1
    // would run steps[0] and be marked 2, then steps[1] and be marked 3. The size test comes
    // before the access, so a missing step is a failure and not a read past the end. Nothing is
    // committed until the whole chain has succeeded.
    for (int v = version; ok && v < kLibrarySchemaVersion; ++v)
      ok = static_cast<std::size_t>(v - 1) < steps.size() && steps[static_cast<std::size_t>(v - 1)](db) &&
           SetPragma(db, L"user_version", v + 1);
    if (!ok || !tx.Commit()) {
      error.Format(L"无法更新%s的结构(版本 %d)", title, version);
      return false;
    }
  }
  // Comes after the migration, so tables that a step adds are counted. Only the presence of each
  // table is tested, not its columns.
  for (const LibTable* t : TablesOf(kind)) {
    if (!TableExists(db, t->name)) {
      error.Format(L"%s已损坏: 缺少数据表 %s", title, t->name);
      return false;
    }
  }
  return true;
}

bool CreateLibraryFile(const CString& path, LibraryKind kind, CString& error) {
  namespace fs = std::filesystem;
  const auto native = qzplat::NativePath(path.str());
  if (!native) {
    error.Format(L"无效的%s路径: %s", LibraryTitle(kind), path);
    return false;
  }
  const fs::path file(*native);
  std::error_code ec;
  // The error_code form reports trouble through ec instead of throwing. Refusing an existing file
  // here is also what lets the clean-up at the end delete the path without losing an earlier
  // library.
  if (fs::exists(file, ec)) {
    error.Format(L"%s文件已存在: %s", LibraryTitle(kind), path);
    return false;
  }
  // A folder that could not be made is not reported here; it shows when the database cannot be
  // opened.
  if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);
  const CString shown(qzplat::WideFromNative(file.string()));
  bool made = false;
  {
    // The inner block ends the database object's life before the removal below, because Windows
    // normally will not delete a file that is still open.
    CSqliteDataBase db;
    if (db.Open(shown, true)) {
      CSqliteTransaction tx(db);
      made = tx.IsActive() && CreateTables(db, kind) && tx.Commit();
    }
    // The message has to be built inside the block, while the connection that holds the reason
    // still exists.
    if (!made) error.Format(L"无法创建%s %s: %s", LibraryTitle(kind), path, db.GetLastError());
  }
  if (!made) fs::remove(file, ec);
  return made;
}

}  // namespace qzsuite::libdata
