/*
 * Reads the component, parameter and section-parameter tables once, so that later questions on the
 * same thread need no query. The constructor fills the data, indexes the rows by component id and
 * publishes the result last through a thread-local pointer; the destructor puts the former pointer
 * back. Snapshots must therefore end on the thread that took them, in the reverse order of their
 * taking.
 */
#include <atomic>
#include <climits>

#include "suite/qzprojdb/CAccessProject_ComParmsSet_ComIdTable.h"
#include "suite/qzprojdb/CAccessProject_ComponentsTable.h"
#include "suite/qzprojdb/CSLComponentManager.h"
#include "suite/qzprojdb/detail/component_snapshot.h"
#include "suite/qzprojdb/detail/project_schema.h"

namespace {

// One pointer per thread: other threads neither see the snapshot nor need a lock to read their
// own.
thread_local const CSLComponentManager::CReadSnapshot::Data* t_snapshot = nullptr;
// Shared by all threads, hence atomic. It is raised before use, so the first snapshot gets 1 and 0
// stays free for "none stands".
std::atomic<unsigned long long> g_lastSerial{0};

class VectorParmsAccess : public CAccessProject_TableBase {
 public:
  VectorParmsAccess() : CAccessProject_TableBase(qzsuite::projdb::VectorParmsTableDef()) {}
};

// An int field as a data set reads it (GetAsInteger: saturated).
int IntOf(long long v) { return v > INT_MAX ? INT_MAX : (v < INT_MIN ? INT_MIN : static_cast<int>(v)); }

// Rows of a data set count from 1. Each list holds its row numbers in rising order, which lets
// SnapshotRows give a component's rows in the table's order.
void IndexByComponent(const CSQLDataSet& set, std::unordered_map<int, std::vector<int>>& rows) {
  const int comId = set.FindField(L"comid");
  for (int r = 1; r <= set.GetRowCount(); ++r) rows[set.GetAsInteger(comId, r)].push_back(r);
}

}  // namespace

namespace qzsuite::projdb {

const CSLComponentManager::CReadSnapshot::Data* CurrentSnapshot() { return t_snapshot; }

std::unique_ptr<CSQLDataSet> SnapshotRows(const CSQLDataSet& table, const std::unordered_map<int, std::vector<int>>& rows,
                                          int comId) {
  auto set = std::make_unique<CSQLDataSet>();
  // The fields are set up before the rows are looked for, so a component without rows still gets a
  // set with all its columns.
  for (int f = 0; f < table.GetFieldCount(); ++f)
    set->AddField(table.GetFieldName(f), table.GetField(f)->GetFieldType(), table.GetField(f)->IsKey());
  set->SetTableName(table.GetTableName());
  const auto it = rows.find(comId);
  if (it == rows.end()) return set;
  auto& buffer = set->GetBuffer(NDataModelDataSet::ePrimary);
  for (int r : it->second) buffer.InsertBuff(buffer.GetRowCount(), table.CloneRecord(r));
  return set;
}

}  // namespace qzsuite::projdb

CSLComponentManager::CReadSnapshot::CReadSnapshot() : data_(std::make_unique<Data>()), previous_(t_snapshot) {
  {
    // One pass over the rows, no data set: the table is read only for this.
    using F = CProject_ComponentsTable::CFieldInfo;
    // The column numbers read below follow the order of this list; a field put in the middle
    // shifts those after it.
    CAccessProject_ComponentsTable().ReadColumns(
        {F::id, F::floorid, F::comtype, F::comname, F::showid, F::bz}, [&](const CSqliteDBStmt& st) {
          // The index stored for an id is the size of records before the row is added, so map and
          // vector must grow together. Ids 5, 7, 5 give 5 -> 0 and 7 -> 1 with two records; the
          // third row is dropped.
          CComponentRecord rec;
          rec.id = IntOf(st.GetInt64(0));
          rec.floorId = IntOf(st.GetInt64(1));
          rec.comType = IntOf(st.GetInt64(2));
          rec.comName = st.GetText(3);
          rec.showId = IntOf(st.GetInt64(4));
          rec.bz = st.GetText(5);
          // The first row of an id answers, as a look-up by id does.
          if (data_->components.emplace(rec.id, data_->records.size()).second)
            data_->records.push_back(std::move(rec));
        });
  }
  data_->parms = CAccessProject_ComParmsSet_ComIdTable().GetDataSet();
  data_->vectors = VectorParmsAccess().GetDataSet();
  if (data_->parms) IndexByComponent(*data_->parms, data_->parmRows);
  if (data_->vectors) IndexByComponent(*data_->vectors, data_->vectorRows);
  data_->serial = ++g_lastSerial;
  // Comes last: if a read above throws, the destructor does not run, and the thread still points
  // to the former snapshot.
  t_snapshot = data_.get();
}

unsigned long long CSLComponentManager::CReadSnapshot::CurrentSerial() { return t_snapshot ? t_snapshot->serial : 0; }

const std::vector<CComponentRecord>* CSLComponentManager::CReadSnapshot::Components() {
  return t_snapshot ? &t_snapshot->records : nullptr;
}

const CSQLDataSet* CSLComponentManager::CReadSnapshot::ComParmsTable() {
  return t_snapshot ? t_snapshot->parms.get() : nullptr;
}

// The body runs before data_ is freed, so the thread's pointer has left this data by the time it
// goes.
CSLComponentManager::CReadSnapshot::~CReadSnapshot() { t_snapshot = previous_; }
