/*
 * Sorts each result set by unit and turns every run of equal units into one numbered row with the
 * summed quantity. The sort changes the order of the caller's result sets.
 */
#include "reports/UnitGclRows.h"

#include "common/QuantityText.h"
#include "platform/text/crt.h"
#include "suite/qzprojdb/CProject_ResultTable.h"

namespace reports {
namespace {

using R = CProject_ResultTable::CFieldInfo;

void SumByUnit(NDataModelDataSet& results, NDataModelDataSet& items) {
  results.ResetSortField();
  results.AddSortField(R::unit, 1);
  results.Sort();
  int s = 1;
  while (s <= results.GetRowCount()) {
    const CString unit = results.GetAsString(R::unit, s);
    double sum = 0;
    int e = s;
    // Relies on the sort: equal units are adjacent, and e stops at the first row of the next unit.
    // Row s matches itself, so each pass advances. Quantities 1.25 and 1.25 in one unit give
    // "2.500", written as "2.5".
    for (; e <= results.GetRowCount() && results.GetAsString(R::unit, e) == unit; ++e)
      sum += _wtof(results.GetAsString(R::quantity, e));
    const int r = items.InsertRow(0);
    items.SetAsInteger(L"indexs", r, r);
    items.SetAsString(L"unit", r, unit);
    CString text;
    text.Format(L"%.3f", sum);
    items.SetAsString(L"gcl", r, TrimQuantity(text));
    s = e;
  }
}

}  // namespace

CString TrimQuantity(const CString& text) { return QuantityText(_wtof(text), 3); }

void BuildUnitGclRows(RegionResultSets& sets, NDataModelDataSet& quotaItems, NDataModelDataSet& billItems) {
  if (sets.bill) SumByUnit(*sets.bill, billItems);
  if (sets.quota) SumByUnit(*sets.quota, quotaItems);
}

}  // namespace reports
