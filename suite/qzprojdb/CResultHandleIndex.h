// The handle index of the project's result tables: each handle of the
// handle lists (Result.cadhandle; swlresult.cadhandle and fjhandle) with the
// row and column it stands in, so that the rows holding a handle are found
// by the handle instead of by splitting every list.
//
// Triggers on the result tables queue each row that is inserted, changed or
// removed (and drop its index entries); CatchUp splits the queued rows. The
// cost of keeping the index thus follows the rows written, and a look-up
// follows the handles asked for.
//
// Tables (in the project database): ResultHandleIndex(src, ref, col,
// handle), src 0 Result / 1 swlresult, ref the row id, col 0 cadhandle /
// 1 fjhandle; ResultHandleQueue(src, ref).
#pragma once
#include "platform/text/cstring.h"
#include "suite/qztables/CSqliteDataBase.h"

namespace qzsuite::projdb {

struct ResultHandleSource {
  int src;
  const wchar_t* table;
};
// Result (0) and swlresult (1).
const ResultHandleSource* ResultHandleSources(int& count);

// Creates the index, the queue and the triggers of the result tables that
// the database (schema: "main", or the alias it is attached under) holds;
// a table whose triggers are new has all its rows queued. False with the
// reason in error.
bool EnsureResultHandleIndex(CSqliteDataBase& db, const wchar_t* schema, CString& error);
// Splits the queued rows into the index and empties the queue.
bool CatchUpResultHandleIndex(CSqliteDataBase& db, const wchar_t* schema, CString& error);

// The handle-list columns (cadhandle, fjhandle) of a table of the schema,
// as stored; empty when the table is absent. False on a failed query.
bool HandleListColumns(CSqliteDataBase& db, const wchar_t* schema, const wchar_t* table, CString& stored,
                       std::vector<CString>& columns, CString& error);

}  // namespace qzsuite::projdb
