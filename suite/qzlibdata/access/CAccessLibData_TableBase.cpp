#include "suite/qzlibdata/access/CAccessLibData_TableBase.h"

#include "suite/qzlibdata/sqlite/LibraryConnections.h"

using qzsuite::libdata::SqlParam;

bool CAccessLibData_TableBase::WithDb(const std::function<bool(CSqliteDataBase&)>& fn) {
  CConnect_sqlite* connection = qzsuite::libdata::ConnectCtrl(qzsuite::libdata::ConnectionOf(kind_));
  error_.Empty();
  CString error;
  if (connection->WithDb(fn, error)) return true;
  return Fail(error);
}

std::unique_ptr<CSQLDataSet> CAccessLibData_TableBase::Load(const CString& where, const std::vector<SqlParam>& params) {
  auto set = GetEmptyDataSet();
  WithDb([&](CSqliteDataBase& db) {
    CString why;
    if (qzsuite::libdata::LoadRows(db, table_, where, params, *set, why)) return true;
    db.SetLastError(why);
    return false;
  });
  return set;
}

std::unique_ptr<CSQLDataSet> CAccessLibData_TableBase::GetDataSet() { return Load({}, {}); }

std::unique_ptr<CSQLDataSet> CAccessLibData_TableBase::GetEmptyDataSet() const {
  return qzsuite::libdata::EmptyTableSet(table_);
}

BOOL CAccessLibData_TableBase::SaveDataSet(NDataModelDataSet& set) {
  return WithDb([&](CSqliteDataBase& db) {
    CString why;
    if (qzsuite::libdata::SaveRows(db, table_, set, why)) return true;
    db.SetLastError(why);
    return false;
  });
}
