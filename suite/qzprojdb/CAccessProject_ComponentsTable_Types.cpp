// Component look-ups by floor and type, and the type and name changes of the
// component-type change.
#include "suite/qzprojdb/CAccessProject_ComponentsTable.h"

#include "suite/qztables/CSqliteDBStmt.h"

using F = CProject_ComponentsTable::CFieldInfo;

namespace {

// Joins the values for an SQL IN list: 3, 5 and 8 give "3,5,8", with no comma before the first. An
// empty array gives empty text, which GetComponent_ComIDArr rules out before it calls this.
CString InList(const CUIntArray& values) {
  CString list;
  for (int i = 0; i < values.GetSize(); ++i) {
    CString one;
    one.Format(L"%s%u", i ? L"," : L"", values[i]);
    list += one;
  }
  return list;
}

}  // namespace

BOOL CAccessProject_ComponentsTable::GetComponent_ComIDArr(const CUIntArray& floorIds, const CUIntArray& comTypes,
                                                           CUIntArray& ids) {
  ids.RemoveAll();
  // Without a floor or a type no component can match, so the answer is an empty list and TRUE,
  // with no query run.
  if (floorIds.GetSize() == 0 || comTypes.GetSize() == 0) return TRUE;
  // The lists are numbers formatted here, never outside text.
  const CString sql = L"SELECT \"id\" FROM \"Components\" WHERE \"floorid\" IN (" + InList(floorIds) +
                      L") AND \"comtype\" IN (" + InList(comTypes) + L") ORDER BY \"id\"";
  return WithDb([&](CSqliteDataBase& db) {
           CSqliteDBStmt st(db);
           if (!st.Prepare(sql)) return Fail(db.GetLastError());
           // Each eRow is one component and eDone marks the end. Any other result is an error, so
           // a read that breaks off is not taken for a complete list. ids may then hold the rows
           // read so far; use it only after TRUE.
           for (auto step = st.Step(); step != CSqliteDBStmt::eDone; step = st.Step()) {
             if (step != CSqliteDBStmt::eRow) return Fail(db.GetLastError());
             ids.Add(static_cast<UINT>(st.GetInt(0)));
           }
           return true;
         })
             ? TRUE
             : FALSE;
}

BOOL CAccessProject_ComponentsTable::GetFloorComponents(int floorId, std::vector<CComponentRecord>& records) {
  records.clear();
  auto set = Load(L"\"floorid\" = ?1", {qzsuite::projdb::SqlParam(static_cast<long long>(floorId))});
  // Only a null set is a failure; a floor without components gives TRUE and an empty vector.
  if (!set) return FALSE;
  for (int r = 1; r <= set->GetRowCount(); ++r) {
    CComponentRecord c;
    c.id = set->GetAsInteger(F::id, r);
    c.floorId = set->GetAsInteger(F::floorid, r);
    c.comType = set->GetAsInteger(F::comtype, r);
    c.comName = set->GetAsString(F::comname, r);
    c.showId = set->GetAsInteger(F::showid, r);
    c.bz = set->GetAsString(F::bz, r);
    records.push_back(c);
  }
  return TRUE;
}

namespace {

// Runs an UPDATE of one component row: true when exactly that row changed.
template <class Bind>
bool UpdateOne(CSqliteDataBase& db, const wchar_t* sql, Bind bind) {
  CSqliteDBStmt st(db);
  // The steps must run in this order, and the first failure ends the chain. An UPDATE returns no
  // rows, so its single Step has to give eDone.
  if (!st.Prepare(sql) || !bind(st) || st.Step() != CSqliteDBStmt::eDone) return false;
  // An UPDATE that matches no row also ends with eDone, so only the change count reveals an
  // unknown id. SQLite counts a matched row even when the new value equals the old one, so setting
  // the same type again still succeeds.
  if (db.Changes() != 1) {
    // SQLite reports no error for this case, so the message is set here for the callers, which
    // pass GetLastError to Fail.
    db.SetLastError(L"构件不存在");
    return false;
  }
  return true;
}

}  // namespace

BOOL CAccessProject_ComponentsTable::SetComType(int comId, int comType) {
  return WithDb([&](CSqliteDataBase& db) {
           // Fail runs only when UpdateOne returned false. The bind numbers follow the
           // placeholders: 1 is the new value, 2 the id in the WHERE clause.
           return UpdateOne(db, L"UPDATE \"Components\" SET \"comtype\" = ?1 WHERE \"id\" = ?2",
                            [&](CSqliteDBStmt& st) { return st.Bind_Int(1, comType) && st.Bind_Int(2, comId); }) ||
                  Fail(db.GetLastError());
         })
             ? TRUE
             : FALSE;
}

BOOL CAccessProject_ComponentsTable::SetComName(int comId, const CString& name) {
  return WithDb([&](CSqliteDataBase& db) {
           // The name is bound as text, so quotes in it cannot break the statement.
           return UpdateOne(db, L"UPDATE \"Components\" SET \"comname\" = ?1 WHERE \"id\" = ?2",
                            [&](CSqliteDBStmt& st) { return st.Bind_Text(1, name) && st.Bind_Int(2, comId); }) ||
                  Fail(db.GetLastError());
         })
             ? TRUE
             : FALSE;
}
