#include "library/PickerLookup.h"

#include "library/DeChapterSpec.h"
#include "suite/qzlibdata/bill/CAccessQDData_BillTable.h"
#include "suite/qzlibdata/bill/CAccessQDData_RuleIndex_mTable.h"
#include "suite/qzlibdata/fields/CDERationTable.h"
#include "suite/qzlibdata/quota/CAccessDEData_RationTable.h"

namespace library {
namespace {

using R = CDERationTable::CFieldInfo;

CString RationText(const NDataModelDataSet& set, int r, const wchar_t* gap) {
  return L"[" + set.GetAsString(R::denumber, r) + L"]\t" + gap + set.GetAsString(R::subname, r) + L"\\" +
         set.GetAsString(R::unit, r);
}

}  // namespace

BillRations RationsOfSpec(const CString& spec) {
  BillRations out;
  if (spec.IsEmpty()) return out;
  const DeChapterParse parse = ParseDeChapter(spec);
  CAccessDEData_RationTable rations;
  for (const DeChapterGroup& g : parse.groups) {
    PickerGroup group;
    group.titled = g.titled;
    group.title = g.title;
    for (const CString& number : g.numbers) {
      const auto rows = rations.GetDataSet_DENumber(number);
      for (int r = 1; r <= rows->GetRowCount(); ++r)
        group.rations.push_back({rows->GetAsInteger(R::id, r), RationText(*rows, r, L"")});
    }
    out.groups.push_back(std::move(group));
  }
  if (parse.malformed) out.message = L"章节编号出错," + spec;
  else if (!parse.capped.IsEmpty())
    out.message.Format(L"定额编号范围过大,只列出前%d项: %s", kMaxRangeNumbers, parse.capped);
  return out;
}

BillRations LookUpBillRations(const CString& nodeCode) {
  CAccessQDData_BillTable bills;
  CString spec;
  bills.GetDeChapter(nodeCode, spec);
  return RationsOfSpec(spec);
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

}  // namespace library
