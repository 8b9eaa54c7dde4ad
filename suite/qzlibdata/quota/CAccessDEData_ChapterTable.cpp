/*
 * Binds the generic table accessor to the quota library's chapter table.
 */
#include "suite/qzlibdata/quota/CAccessDEData_ChapterTable.h"

CAccessDEData_ChapterTable::CAccessDEData_ChapterTable()
    : CAccessLibData_TableBase(qzsuite::libdata::LibraryKind::Quota, qzsuite::libdata::ChapterTableDef()) {}
