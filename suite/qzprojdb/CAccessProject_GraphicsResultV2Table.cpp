/*
 * Binds the base class's table access to the rebar graphics results.
 */
#include "suite/qzprojdb/CAccessProject_GraphicsResultV2Table.h"

CAccessProject_GraphicsResultV2Table::CAccessProject_GraphicsResultV2Table()
    : CAccessProject_TableBase(qzsuite::projdb::GraphicsResultV2TableDef()) {}
