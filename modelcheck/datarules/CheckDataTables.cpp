/*
 * Loads chosen columns of the project tables into plain rows in memory, so that the checks can
 * look them up by component, name or handle without going back to the database. The three row
 * classes are filled by Read and then hand out references into their own storage; before Read
 * their lookups find nothing, and a second Read makes earlier references invalid. The bill, result
 * and graphics readers fill a caller's container instead and leave it empty when they return
 * false. Their sorts use the 64-bit ids kept beside the rows, because the ids in the rows are
 * narrowed to int.
 */
#include "modelcheck/datarules/CheckDataTables.h"

#include <algorithm>
#include <climits>
#include <numeric>

#include "platform/text/crt.h"
#include "suite/qzarxcore/QzFunCad.h"
#include "suite/qzprojdb/CAccessProject_ComParmsSet_ComIdTable.h"
#include "suite/qzprojdb/CAccessProject_ComponentExtraTables.h"
#include "suite/qzprojdb/CAccessProject_ComponentQDDETable.h"
#include "suite/qzprojdb/CAccessProject_ComponentsTable.h"
#include "suite/qzprojdb/CAccessProject_GraphicsResultV2Table.h"
#include "suite/qzprojdb/CAccessProject_ResultTable.h"

namespace modelcheck {

namespace {

// An int field as a data set reads it (GetAsInteger: saturated).
int IntOf(long long v) { return v > INT_MAX ? INT_MAX : (v < INT_MIN ? INT_MIN : static_cast<int>(v)); }

// The rows' order after a stable sort by an int64 key, from their order.
template <class Key>
std::vector<int> StableOrder(std::size_t n, const Key& key) {
  // Returns row indexes, not rows: keys 7, 3, 7 give the order 1, 0, 2, with the two equal keys
  // still in table order.
  std::vector<int> order(n);
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return key(a) < key(b); });
  return order;
}

// Each row is moved out once, so order must name every index exactly once; a repeated index would
// pick up a row that has already been moved from.
template <class Row>
void Permute(std::vector<Row>& rows, const std::vector<int>& order) {
  std::vector<Row> sorted;
  sorted.reserve(rows.size());
  for (int i : order) sorted.push_back(std::move(rows[static_cast<std::size_t>(i)]));
  rows = std::move(sorted);
}

const std::vector<int>& NoRows() {
  // Static, so the reference returned for a component without rows stays valid after the call.
  static const std::vector<int> none;
  return none;
}

}  // namespace

void ComponentRows::Read() {
  rows_.clear();
  first_.clear();
  using F = CProject_ComponentsTable::CFieldInfo;
  CAccessProject_ComponentsTable().ReadColumns({F::id, F::floorid, F::comtype, F::comname}, [&](const CSqliteDBStmt& st) {
    rows_.push_back({IntOf(st.GetInt64(0)), IntOf(st.GetInt64(1)), IntOf(st.GetInt64(2)), st.GetText(3)});
  });
  // emplace does not overwrite, so for a repeated id the map keeps the earliest row.
  for (std::size_t i = 0; i < rows_.size(); ++i) first_.emplace(rows_[i].id, static_cast<int>(i));
}

// The pointer leads into rows_ and lasts until the next Read; an unknown id gives nullptr.
const ComponentRow* ComponentRows::Find(int id) const {
  const auto it = first_.find(id);
  return it == first_.end() ? nullptr : &rows_[static_cast<std::size_t>(it->second)];
}

void ParmRows::Read() {
  rows_.clear();
  byComponent_.clear();
  // The name index is not rebuilt here but filled by Named on demand. Entries left from an earlier
  // read would point at rows that have been replaced.
  byName_.clear();
  using F = CProject_ComParmsSet_ComIdTable::CFieldInfo;
  CAccessProject_ComParmsSet_ComIdTable().ReadColumns(
      {F::comid, F::parmtype, F::parmname, F::parmvalue, F::parmdisplayname, F::SubComType},
      [&](const CSqliteDBStmt& st) {
        rows_.push_back({IntOf(st.GetInt64(0)), IntOf(st.GetInt64(1)), st.GetText(2), st.GetText(3), st.GetText(4),
                         st.GetText(5)});
      });
  for (std::size_t i = 0; i < rows_.size(); ++i) byComponent_[rows_[i].comId].push_back(static_cast<int>(i));
}

// The first request for a name scans all rows, and the result is kept even when it is empty.
// References returned earlier stay valid while other names are added, since an unordered_map does
// not move its elements when it grows.
const std::vector<int>& ParmRows::Named(const wchar_t* name) {
  const CString wanted(name);
  auto it = byName_.find(wanted);
  if (it == byName_.end()) {
    std::vector<int> rows;
    for (std::size_t i = 0; i < rows_.size(); ++i)
      if (rows_[i].name == wanted) rows.push_back(static_cast<int>(i));
    it = byName_.emplace(wanted, std::move(rows)).first;
  }
  return it->second;
}

const std::vector<int>& ParmRows::OfComponent(int comId) const {
  const auto it = byComponent_.find(comId);
  return it == byComponent_.end() ? NoRows() : it->second;
}

void VectorRows::Read() {
  byComponent_.clear();
  using F = CProject_VectorParmsTable::CFieldInfo;
  CAccessProject_VectorParmsTable().ReadColumns({F::comid, F::parmmode, F::parmvalue}, [&](const CSqliteDBStmt& st) {
    // Rows are appended as they arrive, which gives each component its edges in table order
    // without a sort.
    byComponent_[IntOf(st.GetInt64(0))].push_back({st.GetText(1), st.GetText(2)});
  });
}

const std::vector<VectorRow>& VectorRows::OfComponent(int comId) const {
  static const std::vector<VectorRow> none;
  const auto it = byComponent_.find(comId);
  return it == byComponent_.end() ? none : it->second;
}

bool ReadBillRows(std::vector<BillRow>& rows) {
  rows.clear();
  std::vector<long long> keys;
  using F = CProject_ComponentQDDETable::CFieldInfo;
  const bool ok = CAccessProject_ComponentQDDETable().ReadColumns({F::comid, F::sortqdid}, [&](const CSqliteDBStmt& st) {
    keys.push_back(st.GetInt64(0));
    rows.push_back({IntOf(keys.back()), st.GetText(1).GetLength()});
  });
  if (!ok) {
    // A read that fails midway may already have delivered rows; they are dropped so that the
    // caller never works on part of a table.
    rows.clear();
    return false;
  }
  // Sorting by the narrowed ids would treat two ids beyond the int range as equal, since both are
  // cut to the same limit; the full keys keep them apart.
  Permute(rows, StableOrder(rows.size(), [&](int i) { return keys[static_cast<std::size_t>(i)]; }));
  return true;
}

bool ReadResultRows(std::vector<ResultRow>& rows) {
  rows.clear();
  std::vector<long long> keys;
  using F = CProject_ResultTable::CFieldInfo;
  const bool ok = CAccessProject_ResultTable().ReadColumns(
      {F::comid, F::cadhandle, F::calitemname, F::quantity, F::unit}, [&](const CSqliteDBStmt& st) {
        keys.push_back(st.GetInt64(0));
        // The values follow the field order of ResultRow, not that of the query, so unit (column
        // 4) comes before quantity (column 3).
        rows.push_back({IntOf(keys.back()), QzFun::cad::Str2Handle(st.GetText(1)), st.GetText(2), st.GetText(4),
                        _wtof(st.GetText(3))});
      });
  if (!ok) {
    rows.clear();
    return false;
  }
  Permute(rows, StableOrder(rows.size(), [&](int i) { return keys[static_cast<std::size_t>(i)]; }));
  return true;
}

// Unlike the bill and result readers, this one leaves the rows where they are and returns two
// index orders, because the same rows are needed both by component and by handle text.
bool ReadGraphicRows(GraphicTable& table) {
  table.rows.clear();
  std::vector<long long> keys;
  using F = CProject_GraphicsResultV2Table::CFieldInfo;
  const bool ok = CAccessProject_GraphicsResultV2Table().ReadColumns(
      {F::comid, F::cadhandle, F::cd, F::gs, F::zz}, [&](const CSqliteDBStmt& st) {
        keys.push_back(st.GetInt64(0));
        GraphicRow row;
        row.comId = IntOf(keys.back());
        row.handleText = st.GetText(1);
        row.handle = QzFun::cad::Str2Handle(row.handleText);
        row.length = _wtoi(st.GetText(2));
        row.count = _wtoi(st.GetText(3));
        row.weight = _wtof(st.GetText(4));
        table.rows.push_back(std::move(row));
      });
  if (!ok) {
    table.rows.clear();
    // The two orders may still hold indexes from an earlier call, which would point past the end
    // of the emptied rows.
    table.byComponent.clear();
    table.byHandle.clear();
    return false;
  }
  table.byComponent = StableOrder(table.rows.size(), [&](int i) { return keys[static_cast<std::size_t>(i)]; });
  // Texts by code point, as the set's sort compares them.
  table.byHandle.resize(table.rows.size());
  std::iota(table.byHandle.begin(), table.byHandle.end(), 0);
  // This is text order, not numeric order: "10" comes before "9". A search through byHandle has to
  // compare in the same way.
  std::stable_sort(table.byHandle.begin(), table.byHandle.end(), [&](int a, int b) {
    return table.rows[static_cast<std::size_t>(a)].handleText.str() < table.rows[static_cast<std::size_t>(b)].handleText.str();
  });
  return true;
}

}  // namespace modelcheck
