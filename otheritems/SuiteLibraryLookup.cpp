/*
 * Answers the editor's look-ups by passing them to the suite's quota and bill library accessors,
 * each made afresh for the call, so nothing is kept between look-ups. Results arrive as data sets
 * with rows counted from 1, and the finders copy the first row into a plain info struct. For those
 * finders a failed query and one without rows look the same to the caller: false, with the out
 * struct unchanged.
 */
#include "otheritems/SuiteLibraryLookup.h"

#include "suite/qzlibdata/bill/CAccessQDData_QDAttTable.h"
#include "suite/qzlibdata/bill/CAccessQDData_RuleIndex_mTable.h"
#include "suite/qzlibdata/quota/CAccessDEData_RationTable.h"
#include "suite/qzlibdata/special/CQzSpecialDataSetOpr.h"

namespace otheritems {
namespace {

using R = CDERationTable::CFieldInfo;
using I = CQDRuleIndex_mTable::CFieldInfo;
using A = CQDAttTable::CFieldInfo;

// A null set and an empty one both give false before out is touched. Rows after the first are
// ignored, so a number shared by three rations gives whichever the query returned first.
bool FirstRation(const std::unique_ptr<CSQLDataSet>& set, RationInfo& out) {
  if (!set || set->GetRowCount() < 1) return false;
  out.id = set->GetAsInteger(R::id, 1);
  out.denumber = set->GetAsString(R::denumber, 1);
  out.subname = set->GetAsString(R::subname, 1);
  out.unit = set->GetAsString(R::unit, 1);
  return true;
}

}  // namespace

bool SuiteLibraryLookup::FindRationByNumber(const CString& denumber, RationInfo& out) {
  if (denumber.IsEmpty()) return false;
  return FirstRation(CAccessDEData_RationTable().GetDataSet_DENumber(denumber), out);
}

bool SuiteLibraryLookup::FindRationById(int id, RationInfo& out) {
  auto set = CAccessDEData_RationTable().GetDataSet_ID(id);
  // Exactly one ration must answer to the id.
  return set && set->GetRowCount() == 1 && FirstRation(set, out);
}

bool SuiteLibraryLookup::FindBillIndexByCode(const CString& qdid, BillIndexInfo& out) {
  if (qdid.IsEmpty()) return false;
  auto set = CAccessQDData_RuleIndex_mTable().GetDataSet_QDID(qdid);
  if (!set || set->GetRowCount() < 1) return false;
  out.qdid = set->GetAsString(I::qdid, 1);
  out.nodeid = set->GetAsString(I::nodeid, 1);
  out.nodename = set->GetAsString(I::nodename, 1);
  out.unit = set->GetAsString(I::unit, 1);
  return true;
}

// The texts are gathered in locals, so a failed look-up cannot leave out half filled.
bool SuiteLibraryLookup::GetQdInfo(const CString& nodeCode, BillInfo& out) {
  CString qdid, name, unit;
  if (!CAccessQDData_RuleIndex_mTable().GetQdInfo(nodeCode, qdid, name, unit)) return false;
  out = {qdid, name, unit};
  return true;
}

bool SuiteLibraryLookup::BillCharacterBuffer(const CString& nodeCode, NBlob& out) {
  CAccessQDData_QDAttTable table;
  auto rows = table.GetDataSet_QDNumber(nodeCode);
  if (!rows || rows->GetRowCount() < 1) return false;
  for (int r = 1; r <= rows->GetRowCount(); ++r) {
    // Both columns are blanked in the fetched rows before the copy below, so the buffer carries
    // them empty whatever the library held.
    rows->SetAsString(A::m_parmvalue, r, L"");
    rows->SetAsString(A::m_listdata, r, L"");
  }
  // The buffer is made from a set of the storage layout rather than the query's own, hence the
  // copy; out is reached only by the last call.
  auto storage = table.GetEmptyDataSet_Storage();
  if (!storage) return false;
  CQzSpecialDataSetOpr::RowsCopy(*rows, *storage);
  return storage->DataSet2Buffer(out);
}

std::unique_ptr<CQZ_StorageDataSet> SuiteLibraryLookup::EmptyCharacteristics() {
  return CAccessQDData_QDAttTable().GetEmptyDataSet_Storage();
}

std::unique_ptr<NDataModelDataSet> SuiteLibraryLookup::BillVariables(const CString& nodeCode) {
  return CAccessQDData_RuleIndex_mTable().GetVariableDataSet(nodeCode);
}

}  // namespace otheritems
