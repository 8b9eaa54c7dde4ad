#include "suite/qzlibdata/schema/system_tables.h"

#include <filesystem>

#include "platform/win/path_map.h"

namespace qzsuite::libdata {

const qztables::TableDef& CloudCheckModuleTableDef() {
  // The column names are part of the file format, "catagory" included: respelling one here would
  // no longer match the files that exist. There is no index besides the key, and rows come by id.
  static const qztables::TableDef def{L"CloudCheckModule",
                                      L"id",
                                      {{L"id", ftInteger},
                                       {L"catagory", ftInteger},
                                       {L"name", ftString},
                                       {L"source", ftString},
                                       {L"errorinfo", ftString},
                                       {L"method", ftString},
                                       {L"description", ftString},
                                       {L"level", ftInteger},
                                       {L"progress", ftInteger},
                                       {L"enable", ftInteger},
                                       {L"slmode", ftInteger},
                                       {L"sortid", ftInteger},
                                       {L"showstyle", ftInteger}},
                                      {},
                                      L"\"id\""};
  return def;
}

const qztables::TableDef& ComTypeListTableDef() {
  // Rows come by sortid, and code settles ties: codes 302 and 301 with the same sortid come out as
  // 301, 302.
  static const qztables::TableDef def{L"ComTypeList",
                                      L"code",
                                      {{L"code", ftInteger},
                                       {L"name", ftString},
                                       {L"edition", ftInteger},
                                       {L"members", ftString},
                                       {L"sortid", ftInteger}},
                                      {},
                                      L"\"sortid\", \"code\""};
  return def;
}

bool CreateSystemTablesFile(const CString& path, CString& error) {
  namespace fs = std::filesystem;
  // A path that cannot be turned into a native one is refused before anything on disk is touched.
  const auto native = qzplat::NativePath(path.str());
  if (!native) {
    error.Format(L"无效的系统库路径: %s", path);
    return false;
  }
  const fs::path file(*native);
  std::error_code ec;
  // An existing file is never opened or overwritten. Past this point the path was free, so the
  // removal at the end can only hit what this call made.
  if (fs::exists(file, ec)) {
    error.Format(L"系统库文件已存在: %s", path);
    return false;
  }
  if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);
  bool made = false;
  {
    // The connection lives only in this block, so it is gone before the file may have to be
    // removed.
    CSqliteDataBase db;
    if (db.Open(CString(qzplat::WideFromNative(file.string())), true)) {
      CSqliteTransaction tx(db);
      // The chain stops at the first failure and the commit comes last, so a file that counts as
      // made has both tables and both marks.
      made = tx.IsActive() && qztables::CreateTable(db, CloudCheckModuleTableDef()) &&
             qztables::CreateTable(db, ComTypeListTableDef()) &&
             qztables::SetPragma(db, L"application_id", kSystemTablesApplicationId) &&
             qztables::SetPragma(db, L"user_version", kSystemTablesVersion) && tx.Commit();
    }
    // Read the reason here, since it goes away with the connection at the end of the block.
    if (!made) error.Format(L"无法创建系统库 %s: %s", path, db.GetLastError());
  }
  if (!made) fs::remove(file, ec);
  return made;
}

bool CheckSystemTables(CSqliteDataBase& db, CString& error) {
  int appId = 0;
  int version = 0;
  // An unreadable file and a database of another kind get the same message. The id is compared
  // last, once both reads have succeeded.
  if (!qztables::ReadPragma(db, L"application_id", appId) || !qztables::ReadPragma(db, L"user_version", version) ||
      appId != kSystemTablesApplicationId) {
    error = L"文件不是系统库";
    return false;
  }
  // Only a newer version is refused. A version 1 file passes, so success does not tell a caller
  // that the "ComTypeList" table is there.
  if (version > kSystemTablesVersion) {
    error.Format(L"系统库的版本(%d)高于本程序支持的版本(%d)", version, kSystemTablesVersion);
    return false;
  }
  return true;
}

}  // namespace qzsuite::libdata
