// Project tables that the suite's quantity and conversion parts write and
// the component tools read: the quantity results of the wall-surface
// calculation (swlresult), each row naming the drawing entities it came
// from as "|"-joined handle lists (cadhandle, fjhandle), and the beam/slab
// conversion rows, and the project's own section graphs (VectorGraph, ids
// from 10000000). They are created on first use (and by the sample
// generator); a project without them reads them as empty. The table
// calculation's results are the schema's Result table; the components'
// section-graph parameters and bill/quota rows are the schema's VectorParms
// and ComponentQDDE.
#pragma once
#include "suite/qzprojdb/detail/project_schema.h"

namespace qzsuite::projdb {

const TableDef& SwlResultTableDef();
const TableDef& LiangBanZsTableDef();
const TableDef& VectorGraphTableDef();

// Creates the tables when missing; false with the reason in error.
bool EnsureComponentToolTables(CSqliteDataBase& db, CString& error);

}  // namespace qzsuite::projdb
