/*
 * Reads and writes the characteristics of bill items on top of the generic table accessor, which
 * is told the library and the table definition. The look-up by item code is a query with a bound
 * value. Saving turns the placeholder ids of new rows into nulls, lets the base class write the
 * set, and undoes the change if that fails.
 */
#include "suite/qzlibdata/bill/CAccessQDData_QDAttTable.h"

#include <vector>

using F = CQDAttTable::CFieldInfo;

CAccessQDData_QDAttTable::CAccessQDData_QDAttTable()
    : CAccessLibData_TableBase(qzsuite::libdata::LibraryKind::Bill, qzsuite::libdata::BillAttTableDef()) {}

std::unique_ptr<CSQLDataSet> CAccessQDData_QDAttTable::GetDataSet_QDNumber(const wchar_t* qdnumber) {
  return Load(qzsuite::libdata::Quoted(F::qdnumber) + L" = ?1", {CString(qdnumber ? qdnumber : L"")});
}

std::unique_ptr<CQZ_StorageDataSet> CAccessQDData_QDAttTable::GetEmptyDataSet_Storage() const {
  auto set = std::make_unique<CQZ_StorageDataSet>();
  qzsuite::libdata::AddTableFields(table_, *set);
  return set;
}

BOOL CAccessQDData_QDAttTable::SaveDataSet(NDataModelDataSet& set) {
  const int key = set.FindField(F::id);
  // Without an integer id column there is nothing to renumber, so the base saves the set as it
  // stands.
  if (key < 0 || set.GetField(key)->GetFieldType() != ftInteger) return CAccessLibData_TableBase::SaveDataSet(set);

  // A null key makes the database choose the id; a failed save puts the
  // marks back.
  const auto k = static_cast<std::size_t>(key);
  // Keeps each record with its old number, since 0 and -1 both count as placeholders and must come
  // back as they were. A row whose id was already null is not listed and needs no restoring.
  std::vector<std::pair<NDataModelRecord*, long long>> marked;
  for (auto flag : {NDataModelDataSet::ePrimary, NDataModelDataSet::eFilter}) {
    for (const auto& rec : set.GetBuffer(flag).rows) {
      NDataValue& id = rec->values[k];
      const bool isNew = rec->status == NRowStatus::New || rec->status == NRowStatus::NewModified;
      // Only new rows qualify: an existing row with id 0 or below keeps it, because the id is the
      // key it is stored under.
      if (isNew && id.kind == NDataValue::Kind::Int && id.i <= 0) {
        marked.emplace_back(rec.get(), id.i);
        id.kind = NDataValue::Kind::Null;
        id.i = 0;
      }
    }
  }
  const BOOL saved = CAccessLibData_TableBase::SaveDataSet(set);
  if (!saved) {
    for (auto& [rec, old] : marked) {
      rec->values[k].kind = NDataValue::Kind::Int;
      rec->values[k].i = old;
    }
  }
  return saved;
}
