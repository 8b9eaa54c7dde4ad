// The bill library's index (fields: CQDRuleIndex_mTable::CFieldInfo), handed
// out by id, which is also the order of the tree. The look-ups by bill
// number and node code are indexed queries, cheap enough for every edit of
// a bill cell.
#pragma once
#include "suite/qzlibdata/access/CAccessLibData_TableBase.h"
#include "suite/qzlibdata/fields/CQDRuleIndex_mTable.h"

class CAccessQDData_RuleIndex_mTable : public CAccessLibData_TableBase {
 public:
  CAccessQDData_RuleIndex_mTable();

  // The rows whose bill number (qdid) is exactly the text, by id.
  std::unique_ptr<CSQLDataSet> GetDataSet_QDID(const wchar_t* qdid);
  // The rows whose node code is exactly the text, by id.
  std::unique_ptr<CSQLDataSet> GetDataSet_NodeID(const wchar_t* nodeId);

  // Bill number, name and unit of the bill item with the node code; FALSE
  // (the texts untouched) when the index holds no such node.
  BOOL GetQdInfo(const wchar_t* nodeId, CString& qdid, CString& name, CString& unit);

  // The variable set of a bill item for the characteristics editor (fields:
  // CQDRuleIndex_mTable::CVariableFieldInfo): one row each for "清单编号",
  // "清单名称", "计量单位" and "措施项目" with the item's values; no rows
  // when the node is unknown. Owned by the caller.
  std::unique_ptr<NDataModelDataSet> GetVariableDataSet(const wchar_t* nodeId);
  // The same from the shown rows of an index-shaped set that the caller holds.
  static std::unique_ptr<NDataModelDataSet> GetVariableDataSet(const NDataModelDataSet& items, const wchar_t* nodeId);

  // The bill name of an index row: nodename without the bill number (or,
  // failing that, the node code) it begins with, leading blanks trimmed.
  static CString GetBillName(const CString& nodename, const CString& qdid, const CString& nodeId);

  // Deletes every row of the index at once.
  BOOL Delete();
  // Makes the index hold exactly the set's rows (shown and hidden, whatever
  // their states) in one transaction: the safe form of Delete followed by a
  // save of every row marked new. FALSE (with the reason) changes nothing.
  BOOL ReplaceAll(NDataModelDataSet& set);
};
