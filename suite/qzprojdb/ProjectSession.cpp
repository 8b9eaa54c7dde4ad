/*
 * Creates, opens and closes the project database and tells which project is open. OpenProject
 * works on a connection of its own through the file checks, the quick check and the schema, and
 * hands it to ProjectConnection only when all have passed, so a failure leaves the earlier project
 * in place. The current floor is looked up after that, because the table accessors work on the
 * attached project. The damage text kept with the connection is also what marks a project as
 * read-only.
 */
#include "suite/qzprojdb/ProjectSession.h"

#include <filesystem>
#include <system_error>

#include "platform/text/crt.h"
#include "platform/text/encoding.h"
#include "platform/win/path_map.h"
#include "suite/qzprojdb/CAccessProject_FloorTable.h"
#include "suite/qzprojdb/CAccessProject_ProjectInfoTable.h"
#include "suite/qzprojdb/CSLComponentManager.h"
#include "suite/qzprojdb/ComponentEntityUpdater.h"
#include "suite/qzprojdb/ProjectInfoMacro.h"
#include "suite/qzprojdb/detail/project_connection.h"
#include "suite/qzprojdb/detail/project_schema.h"
#include "suite/qztables/CSqliteDBStmt.h"
#include "suite/qzshared/paths/qzmfc_paths.h"

namespace qzsuite {

namespace fs = std::filesystem;

namespace {

// Separators at the end are cut first: "D:/p//" gives "D:/p/project.qzdb". The cutting stops at
// one character, so a lone "/" is not emptied.
CString DbPathIn(const CString& projectDir) {
  CString dir = projectDir;
  while (dir.GetLength() > 1 && (dir.Right(1) == L"/" || dir.Right(1) == L"\\")) dir.Delete(dir.GetLength() - 1);
  return dir + L"/" + kProjectDbFileName;
}

CString NativeText(const fs::path& p) { return CString(qzplat::WideFromNative(p.string())); }

// The native form of a project path; false when no file name can have it.
bool Native(const CString& path, fs::path& native, CString& error) {
  const auto mapped = qzplat::NativePath(path.str());
  if (!mapped) {
    error.Format(L"无效的工程路径: %s", path);
    return false;
  }
  native = *mapped;
  return true;
}

// The floor the project was left on, or its first floor by show id.
int InitialFloor() {
  CAccessProject_ProjectInfoTable info;
  CString text;
  CAccessProject_FloorTable floors;
  if (info.GetParmValue(ProjectInfoMacro::CurFloorID, text)) {
    int showId = 0;
    const int id = _wtoi(text);
    // The stored floor counts only while the floor table still knows it; a deleted floor falls
    // through to the first one. Text that is no number becomes 0 and is looked up like any id. A
    // project without floors gives 0.
    if (floors.GetFloorShowID(id, showId)) return id;
  }
  CUIntArray ids;
  floors.GetFloorIdAry(ids);
  return ids.IsEmpty() ? 0 : static_cast<int>(ids[0]);
}

// SQLite's quick check of the whole file: empty when sound, else the first
// problems it names.
CString QuickCheck(CSqliteDataBase& db) {
  CSqliteDBStmt st(db);
  // The 5 limits how many problems are listed. A check that cannot even start must not return an
  // empty text, since empty means sound, hence the fallback wording.
  if (!st.Prepare(L"PRAGMA quick_check(5)")) return db.GetLastError().IsEmpty() ? CString(L"无法检查") : db.GetLastError();
  CString found;
  for (;;) {
    const auto r = st.Step();
    if (r == CSqliteDBStmt::eDone) break;
    // Problems found before the error are worth more than the error itself; the database's message
    // is used only when there are none.
    if (r == CSqliteDBStmt::eError) return found.IsEmpty() ? db.GetLastError() : found;
    const CString line = st.GetText(0);
    if (line == L"ok") continue;
    if (!found.IsEmpty()) found += L"; ";
    found += line;
  }
  return found;
}

}  // namespace

bool CreateProject(const CString& projectDir, CString& error) {
  fs::path dir;
  if (!Native(projectDir, dir, error)) return false;
  std::error_code ec;
  // The error code is not looked at here: if the folder could not be made, opening the file below
  // fails and gives the message.
  fs::create_directories(dir, ec);
  const fs::path file = dir / qzplat::WideToUtf8(kProjectDbFileName);
  if (fs::exists(file, ec)) {
    error.Format(L"工程数据库已存在: %s", NativeText(file));
    return false;
  }
  CSqliteDataBase db;
  CString why;
  // EnsureSchema runs only on an opened database. If Open failed, why is still empty and the
  // message takes the database's own error instead.
  const bool made = db.Open(NativeText(file), true) && projdb::EnsureSchema(db, why);
  if (!made) {
    error.Format(L"无法创建工程数据库 %s: %s", NativeText(file), why.IsEmpty() ? db.GetLastError() : why);
    // The file must be closed before it is removed, as Windows does not delete an open SQLite
    // file. A half-made file left behind would make the next CreateProject refuse the folder.
    db.Close();
    fs::remove(file, ec);
  }
  return made;
}

bool OpenProject(const ProjectPaths& paths, CString& error) {
  fs::path file;
  if (!Native(DbPathIn(paths.projectDir), file, error)) return false;
  const CString shown = NativeText(file);
  std::error_code ec;
  if (!fs::is_regular_file(file, ec)) {
    error.Format(L"工程数据库不存在: %s", shown);
    return false;
  }
  // SQLite would take an empty file for a new database; a project's file
  // never is empty, so one is damaged, not new.
  if (fs::file_size(file, ec) == 0 || ec) {
    error.Format(L"无法打开工程数据库 %s: 文件不是工程数据库(文件为空)", shown);
    return false;
  }
  auto db = std::make_unique<CSqliteDataBase>();
  if (!db->Open(shown, false)) {
    error.Format(L"无法打开工程数据库 %s: %s", shown, db->GetLastError());
    return false;
  }
  // The check comes before EnsureSchema, so that query_only is already on when the schema step
  // might want to write to a damaged file.
  const CString damage = QuickCheck(*db);
  // query_only makes SQLite itself refuse every write to a damaged file.
  if (!damage.IsEmpty() && !db->Exec(L"PRAGMA query_only = ON")) {
    error.Format(L"无法打开工程数据库 %s: 数据库已损坏(%s)", shown, damage);
    return false;
  }
  CString why;
  if (!projdb::EnsureSchema(*db, why)) {
    error.Format(L"无法打开工程数据库 %s: %s", shown, why);
    return false;
  }
  // From here on the earlier project is gone, so every step that can refuse the new one has to
  // stand above this line. db is empty after the move.
  projdb::ProjectConnection::Instance().Attach(std::move(db), NativeText(file.parent_path()), shown, damage);
  QzMfc::Fun::SetSuitePaths(paths.sysDataPath, paths.appPath);
  CSLComponentManager::Instance()->SetCurFloorID(InitialFloor());
  InstallComponentEntityUpdater();
  return true;
}

void CloseProject() {
  projdb::ProjectConnection::Instance().Detach();
  CSLComponentManager::Instance()->SetCurFloorID(0);
}

// Without an open project the damage text is empty, so the answer is then false as well.
bool IsProjectReadOnly() { return !projdb::ProjectConnection::Instance().Damage().IsEmpty(); }

CString ProjectOpenWarning() {
  const CString damage = projdb::ProjectConnection::Instance().Damage();
  if (damage.IsEmpty()) return CString();
  CString text;
  text.Format(L"工程数据库 %s 已损坏,已以只读方式打开,修改不会保存: %s", ProjectDatabasePath(), damage);
  return text;
}

bool IsProjectOpen() { return projdb::ProjectConnection::Instance().IsOpen(); }

CString ProjectDirectory() { return projdb::ProjectConnection::Instance().ProjectDir(); }

CString ProjectDatabasePath() { return projdb::ProjectConnection::Instance().DatabasePath(); }

}  // namespace qzsuite
