#include "suite/qzprojdb/CAccessProject_ComponentQDDETable.h"

CAccessProject_ComponentQDDETable::CAccessProject_ComponentQDDETable()
    : CAccessProject_TableBase(qzsuite::projdb::ComponentQDDETableDef()) {}

std::unique_ptr<CSQLDataSet> CAccessProject_ComponentQDDETable::GetDataSetQdde() { return GetDataSet(); }
