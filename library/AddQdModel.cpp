/*
 * Finds the bill items under one code and turns the user's pick into an AddQdChoice. The
 * constructor scans the bill results once into items_, from which the copy lists and the next
 * number are built; the other queries read the results again. The result set is held by reference
 * and items carry its row numbers, so it must outlive the model and keep its row order meanwhile.
 */
#include "library/AddQdModel.h"

#include <algorithm>

#include "platform/text/crt.h"
#include "suite/qzlibdata/fields/CQDRuleIndex_mTable.h"
#include "suite/qzprojdb/CProjectQD_ResultTable.h"

namespace library {
namespace {

using Q = CProjectQD_ResultTable::CFieldInfo;
using I = CQDRuleIndex_mTable::CFieldInfo;

bool IsBillRow(const NDataModelDataSet& results, int row) { return results.GetAsString(Q::id, row).GetLength() == 4; }

// The last three characters read as a number; 0 when they are none.
int NumberOf(const CString& deid) {
  // "010101012" gives 12; "01010101A" gives 0 and so has no influence on the next number.
  const CString tail = deid.Right(3);
  for (int i = 0; i < tail.GetLength(); ++i)
    if (tail[i] < L'0' || tail[i] > L'9') return 0;
  return _wtoi(tail);
}

CString FirstWord(const CString& text) {
  const int blank = text.Find(L' ');
  return blank < 0 ? text : text.Left(blank);
}

}  // namespace

AddQdModel::AddQdModel(const NDataModelDataSet& results, const CString& code, const std::vector<CString>& codes)
    : results_(results), code_(code), codes_(codes) {
  for (int r = 1; r <= results.GetRowCount(); ++r) {
    const CString deid = results.GetAsString(Q::deid, r);
    // The length test comes first: without it a deid of exactly three characters would match an
    // empty code, and a shorter one would ask Left for a negative count.
    if (IsBillRow(results, r) && deid.GetLength() > 3 && deid.Left(deid.GetLength() - 3) == code) items_.push_back({deid, r});
  }
}

std::vector<CString> AddQdModel::CopyNames() const {
  // Names and values run in parallel, so an index into one is valid in the other; entry 0 stands
  // for no copy.
  std::vector<CString> names{kNoCopy};
  for (const Item& item : items_) names.push_back(item.deid);
  return names;
}

std::vector<CString> AddQdModel::CopyValues() const {
  // The empty first value is read by _wtoi in ChooseNew as 0, the copyRow that means no copy.
  std::vector<CString> values{CString()};
  for (const Item& item : items_) {
    CString row;
    row.Format(L"%d", item.row);
    values.push_back(row);
  }
  return values;
}

CString AddQdModel::NextNumber() const {
  int largest = 0;
  for (const Item& item : items_) largest = std::max(largest, NumberOf(item.deid));
  CString number;
  number.Format(L"%03d", largest + 1);
  return number;
}

bool AddQdModel::Describe(int row, CString& text, CString& deid) const {
  if (row < 1 || row > results_.GetRowCount()) return false;
  text = results_.GetAsString(Q::dename, row) + L"\t/" + results_.GetAsString(Q::unit, row);
  deid = results_.GetAsString(Q::deid, row);
  return true;
}

bool AddQdModel::InUse(const CString& billCode) const {
  // All bill rows are searched, not just items_, because the code passed to ChooseNew need not be
  // the one the model was built with.
  if (std::find(codes_.begin(), codes_.end(), billCode) != codes_.end()) return true;
  for (int r = 1; r <= results_.GetRowCount(); ++r)
    if (IsBillRow(results_, r) && results_.GetAsString(Q::deid, r) == billCode) return true;
  return false;
}

AddQdChoice AddQdModel::ChooseNew(const CString& code, const CString& number, const CString& copyText,
                                  const CString& copyValue, const NDataModelDataSet& index,
                                  const CString& nodeCodeSoFar) const {
  AddQdChoice choice;
  choice.billCode = code + number;
  // A refusal returns with ok still false and just the message and the refused number filled in.
  if (InUse(choice.billCode)) {
    choice.message.Format(L"清单编号%s已经存在,请换一个编号!", choice.billCode.GetString());
    return choice;
  }
  choice.ok = true;
  choice.newFlag = 1;
  choice.copyText = copyText;
  choice.copyRow = _wtoi(copyValue);
  // This stays the answer when no index row matches below.
  choice.nodeCode = nodeCodeSoFar;
  // The item's own bill number first; a stored name that begins with the number also counts.
  for (int r = 1; r <= index.GetRowCount(); ++r) {
    // A stored name such as "010101  Wall" yields "010101" as its first word. The first row that
    // matches either way wins, and its node code gets the same number appended as the bill code.
    if (index.GetAsString(I::qdid, r) == code || FirstWord(index.GetAsString(I::nodename, r)) == code) {
      choice.nodeCode = index.GetAsString(I::nodeid, r) + number;
      break;
    }
  }
  return choice;
}

AddQdChoice AddQdModel::ChooseExisting(const CString& itemText, int row) const {
  AddQdChoice choice;
  // The refusal carries no message, so the caller has nothing to show for a row that does not
  // exist.
  if (row < 1 || row > results_.GetRowCount()) return choice;
  choice.ok = true;
  choice.billCode = itemText;
  choice.copyRow = row;
  choice.nodeCode = results_.GetAsString(Q::decode, row);
  return choice;
}

}  // namespace library
