// The project session: which project is open. The host opens one at start;
// every accessor of the project database works on the open project and
// answers with a failure while none is open.
#pragma once
#include "platform/text/cstring.h"

namespace qzsuite {

// The project folder holds the database and one drawing per floor.
inline constexpr const wchar_t* kProjectDbFileName = L"project.qzdb";

struct ProjectPaths {
  CString projectDir;   // the project folder
  CString sysDataPath;  // the suite's system data folder
  CString appPath;      // the application folder
};

// Creates a new project database in projectDir (the folder is created when
// missing); refuses when the folder already holds one.
bool CreateProject(const CString& projectDir, CString& error);

// Opens the project: refuses a missing file, a file that is no project
// database (an empty file included), or one of a newer schema, with a
// message in error; an older schema is brought up to date. The database is
// checked (SQLite's quick check) first: a damaged one opens read-only, with
// the damage in ProjectOpenWarning, and nothing is saved into it. On success the previously open project is
// closed, the suite paths are set and the current floor becomes the one the
// project names (else its first floor by show id). On failure the previous
// project stays open.
bool OpenProject(const ProjectPaths& paths, CString& error);
void CloseProject();
bool IsProjectOpen();

// Of the open project: whether it opened read-only for damage, and the
// message that says so and names the damage (empty for a sound project).
bool IsProjectReadOnly();
CString ProjectOpenWarning();

// Of the open project; empty when none is open.
CString ProjectDirectory();
CString ProjectDatabasePath();

}  // namespace qzsuite
