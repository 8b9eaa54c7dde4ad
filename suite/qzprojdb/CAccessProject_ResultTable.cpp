/*
 * Binds the base class's table access to the calculation results.
 */
#include "suite/qzprojdb/CAccessProject_ResultTable.h"

CAccessProject_ResultTable::CAccessProject_ResultTable()
    : CAccessProject_TableBase(qzsuite::projdb::ResultTableDef()) {}
