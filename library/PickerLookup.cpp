#include "library/PickerLookup.h"

#include <algorithm>
#include <map>
#include <string>
#include <utility>

#include "library/DeChapterText.h"
#include "suite/qzlibdata/bill/CAccessQDData_BillTable.h"
#include "suite/qzlibdata/bill/CAccessQDData_RuleIndex_mTable.h"
#include "suite/qzlibdata/fields/CDERationTable.h"
#include "suite/qzlibdata/fields/CQDRuleIndex_mTable.h"
#include "suite/qzlibdata/quota/CAccessDEData_RationTable.h"

namespace library {
namespace {

using R = CDERationTable::CFieldInfo;

CString RationText(const NDataModelDataSet& set, int r, const wchar_t* gap) {
  return L"[" + set.GetAsString(R::denumber, r) + L"]\t" + gap + set.GetAsString(R::subname, r) + L"\\" +
         set.GetAsString(R::unit, r);
}

}  // namespace

BillRations RationsOfDeChapter(const CString& dechapter) {
  BillRations out;
  if (dechapter.IsEmpty()) return out;
  const DeChapterParse parse = ParseDeChapter(dechapter);
  CAccessDEData_RationTable rations;
  for (const DeChapterGroup& g : parse.groups) {
    PickerGroup group;
    group.titled = g.titled;
    group.title = g.title;
    // In the ration table's order (by id), each ration once per time the
    // list names its number: one indexed look-up per distinct number.
    std::map<std::wstring, int> times;
    for (const CString& number : g.numbers) ++times[number.GetString()];
    std::vector<std::pair<PickerRation, int>> found;
    for (const auto& [number, count] : times) {
      const auto rows = rations.GetDataSet_DENumber(number.c_str());
      for (int r = 1; r <= rows->GetRowCount(); ++r)
        found.push_back({{rows->GetAsInteger(R::id, r), RationText(*rows, r, L"")}, count});
    }
    std::stable_sort(found.begin(), found.end(),
                     [](const auto& a, const auto& b) { return a.first.id < b.first.id; });
    for (const auto& [ration, count] : found)
      for (int i = 0; i < count; ++i) group.rations.push_back(ration);
    out.groups.push_back(std::move(group));
  }
  if (parse.malformed) out.message = L"章节编号出错," + dechapter;
  else if (!parse.capped.IsEmpty())
    out.message.Format(L"定额编号范围过大,只列出前%d项: %s", kMaxRangeNumbers, parse.capped);
  return out;
}

BillRations LookUpBillRations(const CString& nodeCode) {
  CAccessQDData_BillTable bills;
  CString dechapter;
  bills.GetDeChapter(nodeCode, dechapter);
  return RationsOfDeChapter(dechapter);
}

std::vector<PickerRation> LookUpChapterRations(const CString& chapter) {
  std::vector<PickerRation> out;
  CAccessDEData_RationTable rations;
  const auto rows = rations.GetDataSet_Chapter(chapter);
  for (int r = 1; r <= rows->GetRowCount(); ++r)
    out.push_back({rows->GetAsInteger(R::id, r), RationText(*rows, r, L"    ")});
  return out;
}

CString BillNumberOf(const CString& nodeCode) {
  if (nodeCode.GetLength() != 9) return CString();
  CAccessQDData_RuleIndex_mTable index;
  CString qdid, name, unit;
  if (!index.GetQdInfo(nodeCode, qdid, name, unit)) return CString();
  return qdid;
}

bool BillToSend(const NDataModelDataSet& index, const CString& nodeCode, CString& billNumber) {
  using Q = CQDRuleIndex_mTable::CFieldInfo;
  if (nodeCode.GetLength() != 9) return false;
  const int row = index.FindRow(Q::nodeid, nodeCode);
  if (row < 1) return false;
  billNumber = index.GetAsString(Q::qdid, row);
  return !billNumber.IsEmpty();
}

}  // namespace library
