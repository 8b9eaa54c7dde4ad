/*
 * Builds the rows of the quantity page as a flat, numbered list in which each total is followed by
 * its breakdown. In a bill project, bill rows are paired with their quota rows, equal pairings are
 * merged, and the output runs bill total, quota total, component rows. In a quota project, runs of
 * equal quota items give a total followed by component rows. Both paths sort the result sets first
 * and then refer to rows by number, so the sets must not be sorted again until the rows are
 * written.
 */
#include "reports/ZfgclRows.h"

#include <algorithm>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "platform/text/crt.h"
#include "suite/qzprojdb/CProject_ResultTable.h"
#include "suite/qzshared/paths/qzmfc_split.h"

namespace reports {
namespace {

using R = CProject_ResultTable::CFieldInfo;

struct Writer {
  NDataModelDataSet& items;
  const RegionServices& services;
  // The last number given out; Add raises it before writing, so numbering runs on through totals
  // and component rows alike.
  int n = 0;

  CString Format(double value) const {
    CString text;
    text.Format(L"%f", value);
    // Calling an empty std::function throws, so without a formatter the "%f" text is used as it
    // is.
    return services.formatQuantity ? services.formatQuantity(text) : text;
  }
  int Add(const CString& code, const CString& calitem, const CString& unit, double quantity) {
    const int r = items.InsertRow(0);
    items.SetAsInteger(L"indexs", r, ++n);
    items.SetAsString(L"code", r, code);
    items.SetAsString(L"calitem", r, calitem);
    items.SetAsString(L"unit", r, unit);
    items.SetAsString(L"gcl", r, Format(quantity));
    return r;
  }
};

// Clears the earlier sort fields first, since they would otherwise take part in this sort; the
// order of the list is the order of precedence.
void SortBy(NDataModelDataSet& set, std::initializer_list<const wchar_t*> fields) {
  set.ResetSortField();
  for (const wchar_t* f : fields) set.AddSortField(f, 1);
  set.Sort();
}

// Text that does not start with a number reads as 0 and adds nothing to a sum.
double Quantity(const NDataModelDataSet& set, int row) { return _wtof(set.GetAsString(R::quantity, row)); }

// One group: its key (a tuple of texts, so no text can make two keys
// equal), its bill rows and, per bill row, its quota rows.
struct Group {
  std::vector<std::wstring> key;
  std::vector<int> billRows;
  std::vector<std::vector<int>> quotaLists;
  CString nodeid, qddeid, qddename, unit;
};

void BuildBillProject(NDataModelDataSet& bill, NDataModelDataSet& quota, Writer& w) {
  SortBy(bill, {R::comid, R::cadhandle, R::calitemid});
  SortBy(quota, {R::comid, R::cadhandle, R::calitemid});
  // Quota rows by (cadhandle, first four characters of calitemid), in sorted
  // order; a bill row takes those not yet taken, so a quota row that matches
  // no bill row keeps nothing from the rows after it.
  std::map<std::pair<std::wstring, std::wstring>, std::vector<int>> quotaByMatch;
  // A quota calitemid of "01020003" is filed under "0102", next to its cadhandle. The bill side
  // looks up its whole calitemid, so a bill row finds quota rows only when that text is no longer
  // than four characters.
  for (int q = 1; q <= quota.GetRowCount(); ++q)
    quotaByMatch[{quota.GetAsString(R::cadhandle, q).str(), quota.GetAsString(R::calitemid, q).Left(4).str()}]
        .push_back(q);

  std::vector<Group> groups;
  for (int b = 1; b <= bill.GetRowCount(); ++b) {
    Group g;
    const CString calitem = bill.GetAsString(R::calitemid, b);
    g.nodeid = bill.GetAsString(R::nodeid, b);
    g.qddeid = bill.GetAsString(R::qddeid, b);
    g.qddename = bill.GetAsString(R::qddename, b);
    g.unit = bill.GetAsString(R::unit, b);
    // The key starts with four texts of the bill row and gains four for each quota row. Bill rows
    // thus merge only when their quota rows agree too, in number, order, code, name and unit.
    g.key = {calitem.str(), g.qddeid.str(), g.qddename.str(), g.unit.str()};
    std::vector<int> taken;
    auto it = quotaByMatch.find({bill.GetAsString(R::cadhandle, b).str(), calitem.str()});
    if (it != quotaByMatch.end()) {
      // Taking the list and erasing the entry keeps a quota row from being counted under two bill
      // rows: of two bill rows with the same cadhandle and calitemid, the first in sorted order
      // gets them all.
      taken = std::move(it->second);
      quotaByMatch.erase(it);
    }
    for (int q : taken) {
      g.key.push_back(calitem.str());
      g.key.push_back(quota.GetAsString(R::qddeid, q).str());
      g.key.push_back(quota.GetAsString(R::qddename, q).str());
      g.key.push_back(quota.GetAsString(R::unit, q).str());
    }
    g.billRows.push_back(b);
    g.quotaLists.push_back(std::move(taken));
    groups.push_back(std::move(g));
  }
  // Equal keys merge, the members in the order of their bill rows.
  std::stable_sort(groups.begin(), groups.end(), [](const Group& a, const Group& b) { return a.key < b.key; });
  std::vector<Group> merged;
  for (Group& g : groups) {
    // Sorting has put equal keys side by side, so comparing with the last merged group is enough.
    // Each unmerged group still holds exactly one bill row and one list, hence front().
    if (!merged.empty() && merged.back().key == g.key) {
      merged.back().billRows.push_back(g.billRows.front());
      merged.back().quotaLists.push_back(std::move(g.quotaLists.front()));
    } else {
      merged.push_back(std::move(g));
    }
  }
  // nodeid is not part of the key, so a merged group is placed by the nodeid of its first bill
  // row. The comparison is by text: "10" comes before "2".
  std::stable_sort(merged.begin(), merged.end(), [](const Group& a, const Group& b) {
    return std::tie(a.nodeid.str(), a.qddeid.str(), a.qddename.str(), a.unit.str()) <
           std::tie(b.nodeid.str(), b.qddeid.str(), b.qddename.str(), b.unit.str());
  });

  for (const Group& g : merged) {
    double billSum = 0;
    for (int b : g.billRows) billSum += Quantity(bill, b);
    w.Add(g.qddeid, g.qddename, g.unit, billSum);
    // Equal keys mean lists of equal length, with the same code, name and unit at position p, so
    // the first list can stand for all of them in the headings.
    const std::vector<int>& first = g.quotaLists.front();
    for (std::size_t p = 0; p < first.size(); ++p) {
      const int h = first[p];
      double sum = 0;
      for (const auto& list : g.quotaLists)
        if (p < list.size()) sum += Quantity(quota, list[p]);
      const CString unit = quota.GetAsString(R::unit, h);
      w.Add(quota.GetAsString(R::qddeid, h), quota.GetAsString(R::qddename, h), unit, sum);
      // Component rows: consecutive rows of one component add up.
      int lastCom = 0, lastRow = 0;
      double lastSum = 0;
      for (const auto& list : g.quotaLists) {
        if (p >= list.size()) continue;
        const int r = list[p];
        const int com = quota.GetAsInteger(R::comid, r);
        // lastRow 0 means no component row has been written yet. Quantities 3 and 4 of component
        // 7, then 2 of component 9, give a row that is rewritten from 3 to 7 and a second row of
        // 2. A component that returns after another one gets a new row.
        if (lastRow && com == lastCom) {
          lastSum += Quantity(quota, r);
          w.items.SetAsString(L"gcl", lastRow, w.Format(lastSum));
          continue;
        }
        lastCom = com;
        lastSum = Quantity(quota, r);
        lastRow = w.Add(w.services.comName ? w.services.comName(com) : CString(), L"", unit, lastSum);
      }
    }
  }
}

// The sort starts with rationrow, but a group is a run of equal code, name and unit. Neighbouring
// rows with different rationrow values can therefore join, while the same item met again after
// another one starts a new group.
void BuildQuotaProject(NDataModelDataSet& quota, Writer& w) {
  SortBy(quota, {R::rationrow, R::qddeid, R::qddename, R::unit, R::comid});
  CStringArray pieces;
  int s = 1;
  while (s <= quota.GetRowCount()) {
    const CString name = quota.GetAsString(R::qddename, s);
    const CString code = quota.GetAsString(R::qddeid, s);
    const CString unit = quota.GetAsString(R::unit, s);
    std::vector<int> entries;
    int e = s;
    for (; e <= quota.GetRowCount(); ++e) {
      if (!(quota.GetAsString(R::qddename, e) == name) || !(quota.GetAsString(R::qddeid, e) == code) ||
          !(quota.GetAsString(R::unit, e) == unit))
        break;
      // A row without pieces still counts once: its quantity is not lost.
      const int times = std::max(1, QzMfc::Fun::SplitCString(quota.GetAsString(R::ccinfo, e), pieces, L","));
      // The row is entered once per piece of ccinfo, and both the total and the component sums run
      // over these entries: quantity 2 with three pieces adds 6 to each.
      for (int t = 0; t < times; ++t) entries.push_back(e);
    }
    double sum = 0;
    for (int r : entries) sum += Quantity(quota, r);
    w.Add(code, name, unit, sum);
    // The inner loop moves i past all consecutive entries of one component. It takes at least the
    // entry it starts on, so the outer loop needs no step of its own.
    for (std::size_t i = 0; i < entries.size();) {
      const CString com = quota.GetAsString(R::comid, entries[i]);
      const CString comName = quota.GetAsString(R::comname, entries[i]);
      double comSum = 0;
      for (; i < entries.size() && quota.GetAsString(R::comid, entries[i]) == com; ++i)
        comSum += Quantity(quota, entries[i]);
      w.Add(comName, L" ", unit, comSum);
    }
    s = e;
  }
}

}  // namespace

void BuildZfgclRows(RegionResultSets& sets, bool billMode, const RegionServices& services, NDataModelDataSet& items) {
  Writer w{items, services};
  // Numbering continues after rows already in items: with 4 present, the next is 5. When the set
  // needed for the mode is null, items stays unchanged.
  w.n = items.GetRowCount();
  if (billMode && sets.bill && sets.quota)
    BuildBillProject(*sets.bill, *sets.quota, w);
  else if (!billMode && sets.quota)
    BuildQuotaProject(*sets.quota, w);
}

}  // namespace reports
