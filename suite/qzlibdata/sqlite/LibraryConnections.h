// The library service's connection objects, one per connection number,
// made on first use and kept for the whole process. The quota and bill
// library connections (see library_files.h) check that their file is a
// library of their kind; any other number opens whatever file is
// registered for it with the connection manager.
#pragma once
#include "suite/qzlibdata/sqlite/CConnect_sqlite.h"

namespace qzsuite::libdata {

// Null for 0 (the project's database has its own connection) and below.
CConnect_sqlite* ConnectCtrl(int n);

// Closes every connection's file; each opens again on its next use.
void CloseLibraryConnections();

}  // namespace qzsuite::libdata
