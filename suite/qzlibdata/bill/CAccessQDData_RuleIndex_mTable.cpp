/*
 * Answers questions about bill items from the index table and replaces its contents. Single items
 * are found by bill number or node code, either with a query or in a set the caller already holds,
 * and both ways build the editor's variables through the same helper. Bill names are cut out of
 * the node name by GetBillName, so every result shows them alike. Clearing and replacing run
 * inside WithDb.
 */
#include "suite/qzlibdata/bill/CAccessQDData_RuleIndex_mTable.h"

using F = CQDRuleIndex_mTable::CFieldInfo;
using V = CQDRuleIndex_mTable::CVariableFieldInfo;

namespace {

// Both fields are there even if no row follows, so an unknown node gives a set of the usual shape
// with no rows.
std::unique_ptr<NDataModelDataSet> EmptyVariableSet() {
  auto set = std::make_unique<NDataModelDataSet>();
  set->AddField(V::name, ftString);
  set->AddField(V::value, ftString);
  return set;
}

// The variables of row `row` of an index-shaped set.
void AddVariables(const NDataModelDataSet& items, int row, NDataModelDataSet& out) {
  const CString qdid = items.GetAsString(F::qdid, row);
  // All four values are read before the output set is touched. The name goes through GetBillName,
  // so the bill number shows up in its own row and not again in the name.
  const std::pair<const wchar_t*, CString> values[] = {
      {L"清单编号", qdid},
      {L"清单名称", CAccessQDData_RuleIndex_mTable::GetBillName(items.GetAsString(F::nodename, row), qdid,
                                                             items.GetAsString(F::nodeid, row))},
      {L"计量单位", items.GetAsString(F::unit, row)},
      {L"措施项目", items.GetAsString(F::csxm, row)},
  };
  for (const auto& [name, value] : values) {
    const int r = out.InsertRow(0);
    out.SetAsString(V::name, r, name);
    out.SetAsString(V::value, r, value);
  }
}

bool StartsWith(const CString& text, const CString& prefix) {
  // An empty prefix counts as no match. Otherwise a row without a bill number would match at once
  // and GetBillName would never try the node code.
  return !prefix.IsEmpty() && text.GetLength() >= prefix.GetLength() && text.Left(prefix.GetLength()) == prefix;
}

}  // namespace

CAccessQDData_RuleIndex_mTable::CAccessQDData_RuleIndex_mTable()
    : CAccessLibData_TableBase(qzsuite::libdata::LibraryKind::Bill, qzsuite::libdata::BillIndexTableDef()) {}

std::unique_ptr<CSQLDataSet> CAccessQDData_RuleIndex_mTable::GetDataSet_QDID(const wchar_t* qdid) {
  return Load(qzsuite::libdata::Quoted(F::qdid) + L" = ?1", {CString(qdid ? qdid : L"")});
}

std::unique_ptr<CSQLDataSet> CAccessQDData_RuleIndex_mTable::GetDataSet_NodeID(const wchar_t* nodeId) {
  return Load(qzsuite::libdata::Quoted(F::nodeid) + L" = ?1", {CString(nodeId ? nodeId : L"")});
}

BOOL CAccessQDData_RuleIndex_mTable::GetQdInfo(const wchar_t* nodeId, CString& qdid, CString& name, CString& unit) {
  const auto rows = GetDataSet_NodeID(nodeId);
  if (rows->GetRowCount() == 0) return FALSE;
  // Rows count from 1, so this is the match with the lowest id if several share the node code. The
  // bill number is fetched first because the name on the next line is cut with it.
  qdid = rows->GetAsString(F::qdid, 1);
  name = GetBillName(rows->GetAsString(F::nodename, 1), qdid, rows->GetAsString(F::nodeid, 1));
  unit = rows->GetAsString(F::unit, 1);
  return TRUE;
}

CString CAccessQDData_RuleIndex_mTable::GetBillName(const CString& nodename, const CString& qdid,
                                                   const CString& nodeId) {
  CString name = nodename;
  // At most one prefix goes. With nodename "010101001  平整场地" and qdid "010101001", nine characters
  // are cut and the two blanks left in front are trimmed below, giving "平整场地". A name that begins
  // with neither code loses only its leading blanks.
  if (StartsWith(name, qdid)) name = name.Mid(qdid.GetLength());
  else if (StartsWith(name, nodeId)) name = name.Mid(nodeId.GetLength());
  name.TrimLeft();
  return name;
}

std::unique_ptr<NDataModelDataSet> CAccessQDData_RuleIndex_mTable::GetVariableDataSet(const wchar_t* nodeId) {
  const auto rows = GetDataSet_NodeID(nodeId);
  auto out = EmptyVariableSet();
  if (rows->GetRowCount() > 0) AddVariables(*rows, 1, *out);
  return out;
}

std::unique_ptr<NDataModelDataSet> CAccessQDData_RuleIndex_mTable::GetVariableDataSet(const NDataModelDataSet& items,
                                                                                     const wchar_t* nodeId) {
  auto out = EmptyVariableSet();
  // FindRow gives 0 for no match, which is never a row number, so the test both finds the row and
  // guards the call.
  if (const int row = items.FindRow(F::nodeid, nodeId ? nodeId : L"")) AddVariables(items, row, *out);
  return out;
}

BOOL CAccessQDData_RuleIndex_mTable::Delete() {
  return WithDb([&](CSqliteDataBase& db) { return db.Exec(L"DELETE FROM " + qzsuite::libdata::Quoted(table_.name)); });
}

BOOL CAccessQDData_RuleIndex_mTable::ReplaceAll(NDataModelDataSet& set) {
  return WithDb([&](CSqliteDataBase& db) {
    CString why;
    // The reason arrives in a local string, so it is put on the connection as its last error
    // before false is returned; otherwise it would be lost with the lambda.
    if (qzsuite::libdata::ReplaceRows(db, table_, set, why)) return true;
    db.SetLastError(why);
    return false;
  });
}
