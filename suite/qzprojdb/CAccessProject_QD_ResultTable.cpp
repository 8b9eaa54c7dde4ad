/*
 * Binds the base class's table access to the bill results.
 */
#include "suite/qzprojdb/CAccessProject_QD_ResultTable.h"

CAccessProject_QD_ResultTable::CAccessProject_QD_ResultTable()
    : CAccessProject_TableBase(qzsuite::projdb::QDResultTableDef()) {}
