#include "suite/qzlibdata/access/CLibDataSave.h"

#include <mutex>
#include <vector>

#include "suite/qzlibdata/access/LibraryTableIo.h"
#include "suite/qzlibdata/fields/CQDAttTable.h"
#include "suite/qzlibdata/files/library_files.h"
#include "suite/qzlibdata/schema/library_schema.h"
#include "suite/qzlibdata/sqlite/LibraryConnections.h"

namespace {

using qzsuite::libdata::LibraryKind;
using qzsuite::libdata::LibTable;

std::mutex& FailureMutex() {
  static std::mutex m;
  return m;
}
CLibDataSave::FailurePoint& Failure() {
  static CLibDataSave::FailurePoint point;
  return point;
}

bool FailsAt(const wchar_t* table) {
  std::lock_guard lock(FailureMutex());
  return Failure() && Failure()(table);
}

// The set's rows (shown and hidden) with their keys, as the table gets them.
struct TableWrite {
  const LibTable* table;
  NDataModelDataSet* set;
};

// Ids for new characteristics that carry none, past every id in the set.
std::vector<std::pair<NDataValue*, NDataValue>> GiveCharacteristicIds(NDataModelDataSet& set) {
  std::vector<std::pair<NDataValue*, NDataValue>> given;
  const int key = set.FindField(CQDAttTable::CFieldInfo::id);
  if (key < 0) return given;
  const auto k = static_cast<std::size_t>(key);
  long long top = 0;
  for (auto flag : {NDataModelDataSet::ePrimary, NDataModelDataSet::eFilter})
    for (const auto& rec : set.GetBuffer(flag).rows)
      if (rec->values[k].kind == NDataValue::Kind::Int && rec->values[k].i > top) top = rec->values[k].i;
  for (auto flag : {NDataModelDataSet::ePrimary, NDataModelDataSet::eFilter}) {
    for (const auto& rec : set.GetBuffer(flag).rows) {
      NDataValue& id = rec->values[k];
      if (id.kind == NDataValue::Kind::Int && id.i > 0) continue;
      given.emplace_back(&id, id);
      id.kind = NDataValue::Kind::Int;
      id.i = ++top;
    }
  }
  return given;
}

BOOL SaveTables(LibraryKind kind, const std::vector<TableWrite>& writes, CString& error) {
  CConnect_sqlite* connection = qzsuite::libdata::ConnectCtrl(qzsuite::libdata::ConnectionOf(kind));
  error.Empty();
  const bool ok = connection->WithDb(
      [&](CSqliteDataBase& db) {
        CSqliteTransaction tx(db);
        if (!tx.IsActive()) return false;
        for (const TableWrite& w : writes) {
          CString why;
          if (!qzsuite::libdata::ReplaceRows(db, *w.table, *w.set, why)) {
            db.SetLastError(why);
            return false;
          }
          if (FailsAt(w.table->name)) {
            db.SetLastError(CString(L"保存数据表 ") + w.table->name + L" 时中断");
            return false;
          }
        }
        return tx.Commit();
      },
      error);
  if (!ok && error.IsEmpty()) error = L"保存失败";
  return ok ? TRUE : FALSE;
}

}  // namespace

BOOL CLibDataSave::SaveQuotaLibrary(NDataModelDataSet& chapters, NDataModelDataSet& rations, CString& error) {
  return SaveTables(LibraryKind::Quota,
                    {{&qzsuite::libdata::ChapterTableDef(), &chapters}, {&qzsuite::libdata::RationTableDef(), &rations}},
                    error);
}

BOOL CLibDataSave::SaveBillLibrary(NDataModelDataSet& index, NDataModelDataSet& characteristics, CString& error) {
  auto given = GiveCharacteristicIds(characteristics);
  const BOOL saved = SaveTables(LibraryKind::Bill,
                                {{&qzsuite::libdata::BillIndexTableDef(), &index},
                                 {&qzsuite::libdata::BillAttTableDef(), &characteristics}},
                                error);
  if (!saved)
    for (auto& [cell, old] : given) *cell = old;
  return saved;
}

void CLibDataSave::SetFailurePointForTest(FailurePoint point) {
  std::lock_guard lock(FailureMutex());
  Failure() = std::move(point);
}
