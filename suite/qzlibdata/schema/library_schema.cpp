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
#include "suite/qztables/sql_identifier.h"

namespace qzsuite::libdata {

const LibTable& ChapterTableDef() {
  using F = CDEChapterTable::CFieldInfo;
  static const LibTable def{L"DEChapter",
                            F::chapter,
                            {{F::chapter, ftString}, {F::chaptername, ftString}, {F::px, ftInteger}},
                            {},
                            L"\"chapter\""};
  return def;
}

const LibTable& RationTableDef() {
  using F = CDERationTable::CFieldInfo;
  static const LibTable def{L"DERation",
                            F::id,
                            {{F::id, ftInteger},
                             {F::denumber, ftString},
                             {F::subname, ftString},
                             {F::unit, ftString},
                             {F::chapter, ftString},
                             {F::extendflag, ftInteger}},
                            {F::denumber, F::chapter},
                            L"\"id\""};
  return def;
}

const LibTable& BillIndexTableDef() {
  using F = CQDRuleIndex_mTable::CFieldInfo;
  static const LibTable def{L"QDRuleIndex_m",
                            F::id,
                            {{F::id, ftInteger},
                             {F::nodeid, ftString},
                             {F::nodename, ftString},
                             {F::qdid, ftString},
                             {F::unit, ftString},
                             {F::csxm, ftString}},
                            {F::nodeid, F::qdid},
                            L"\"id\""};
  return def;
}

const LibTable& BillAttTableDef() {
  using F = CQDAttTable::CFieldInfo;
  static const LibTable def{L"QDAtt",
                            F::id,
                            {{F::id, ftInteger},
                             {F::qdnumber, ftString},
                             {F::m_parmname, ftString},
                             {F::m_parmvalue, ftString},
                             {F::m_listdata, ftString}},
                            {F::qdnumber},
                            L"\"id\""};
  return def;
}

const LibTable& BillTableDef() {
  using F = CQDBillTable::CFieldInfo;
  static const LibTable def{L"QDBill",
                            F::id,
                            {{F::id, ftInteger}, {F::qdnumber, ftString}, {F::dechapter, ftString}},
                            {F::qdnumber},
                            L"\"id\""};
  return def;
}

const std::vector<const LibTable*>& TablesOf(LibraryKind kind) {
  static const std::vector<const LibTable*> quota{&ChapterTableDef(), &RationTableDef()};
  static const std::vector<const LibTable*> bill{&BillIndexTableDef(), &BillAttTableDef(), &BillTableDef()};
  return kind == LibraryKind::Quota ? quota : bill;
}

CString Quoted(const wchar_t* name) { return qztables::sql::QuoteIdentifier(name); }

void AddTableFields(const LibTable& table, NDataModelDataSet& set) {
  for (const auto& c : table.columns) set.AddField(c.name, c.type, _wcsicmp(c.name, table.key) == 0);
}

namespace {

int ApplicationIdOf(LibraryKind kind) { return kind == LibraryKind::Quota ? kQuotaApplicationId : kBillApplicationId; }

const wchar_t* SqlType(NFieldType type) {
  switch (type) {
    case ftInteger: return L"INTEGER";
    case ftFloat: return L"REAL";
    case ftBlob: return L"BLOB";
    case ftString: break;
  }
  return L"TEXT";
}

CString CreateTableSql(const LibTable& table) {
  CString sql = L"CREATE TABLE " + Quoted(table.name) + L" (";
  for (std::size_t i = 0; i < table.columns.size(); ++i) {
    const LibColumn& c = table.columns[i];
    if (i) sql += L", ";
    sql += Quoted(c.name) + L" " + SqlType(c.type);
    if (_wcsicmp(c.name, table.key) == 0) sql += c.type == ftInteger ? L" PRIMARY KEY" : L" PRIMARY KEY NOT NULL";
  }
  return sql + L")";
}

CString CreateIndexSql(const LibTable& table, const wchar_t* column) {
  return L"CREATE INDEX " + Quoted((CString(table.name) + L"_" + column).GetString()) + L" ON " + Quoted(table.name) +
         L" (" + Quoted(column) + L")";
}

// PRAGMA takes no parameters; the numbers come from code.
bool SetPragma(CSqliteDataBase& db, const wchar_t* name, int value) {
  return db.Exec(CString(L"PRAGMA ") + name + L" = " + CString(std::to_wstring(value)));
}

bool ReadPragma(CSqliteDataBase& db, const wchar_t* name, int& value) {
  CSqliteDBStmt st(db);
  if (!st.Prepare(CString(L"PRAGMA ") + name) || st.Step() != CSqliteDBStmt::eRow) return false;
  value = st.GetInt(0);
  return true;
}

bool TableExists(CSqliteDataBase& db, const wchar_t* name) {
  CSqliteDBStmt st(db);
  return st.Prepare(L"SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?1") && st.Bind_Text(1, name) &&
         st.Step() == CSqliteDBStmt::eRow;
}

bool CreateTables(CSqliteDataBase& db, LibraryKind kind) {
  for (const LibTable* t : TablesOf(kind)) {
    if (!db.Exec(CreateTableSql(*t))) return false;
    for (const wchar_t* column : t->indexed)
      if (!db.Exec(CreateIndexSql(*t, column))) return false;
  }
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
  if (!ReadPragma(db, L"application_id", appId) || !ReadPragma(db, L"user_version", version)) {
    error = L"文件已损坏或不是" + title + L"文件";
    return false;
  }
  if (appId != ApplicationIdOf(kind)) {
    error = L"文件不是" + title + L"文件";
    return false;
  }
  if (version > kLibrarySchemaVersion) {
    error.Format(L"%s的版本(%d)高于本程序支持的版本(%d)", title, version, kLibrarySchemaVersion);
    return false;
  }
  if (version < kLibrarySchemaVersion) {
    const auto& steps = Migrations(kind);
    CSqliteTransaction tx(db);
    bool ok = tx.IsActive() && version >= 1;
    for (int v = version; ok && v < kLibrarySchemaVersion; ++v)
      ok = static_cast<std::size_t>(v - 1) < steps.size() && steps[static_cast<std::size_t>(v - 1)](db) &&
           SetPragma(db, L"user_version", v + 1);
    if (!ok || !tx.Commit()) {
      error.Format(L"无法更新%s的结构(版本 %d)", title, version);
      return false;
    }
  }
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
  if (fs::exists(file, ec)) {
    error.Format(L"%s文件已存在: %s", LibraryTitle(kind), path);
    return false;
  }
  if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);
  const CString shown(qzplat::WideFromNative(file.string()));
  bool made = false;
  {
    CSqliteDataBase db;
    if (db.Open(shown, true)) {
      CSqliteTransaction tx(db);
      made = tx.IsActive() && CreateTables(db, kind) && tx.Commit();
    }
    if (!made) error.Format(L"无法创建%s %s: %s", LibraryTitle(kind), path, db.GetLastError());
  }
  if (!made) fs::remove(file, ec);
  return made;
}

}  // namespace qzsuite::libdata
