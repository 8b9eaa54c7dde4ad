// Project tables that the suite's quantity and conversion parts write and
// the component tools read: the quantity results of the table (result) and
// of the wall-surface calculation (swlresult), each row naming the drawing
// entities it came from as "|"-joined handle lists, and the beam/slab
// conversion rows. They are created on first use (and by the sample
// generator); a project without them reads them as empty.
#pragma once
#include "suite/qzprojdb/detail/project_schema.h"

namespace qzsuite::projdb {

const TableDef& ResultTableDef();
const TableDef& SwlResultTableDef();
const TableDef& LiangBanZsTableDef();

// Creates the three tables when missing; false with the reason in error.
bool EnsureComponentToolTables(CSqliteDataBase& db, CString& error);

}  // namespace qzsuite::projdb
