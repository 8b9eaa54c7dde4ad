// The parameter text checks: the lap-splice setting (3), the format of
// rebar texts (107) and the edge properties of custom sections (131).
#include <memory>
#include <vector>

#include "modelcheck/datarules/CheckDataLogic.h"
#include "modelcheck/engine/CheckType.h"
#include "platform/text/crt.h"
#include "suite/qzcomps/CQzComParamsOpr.h"
#include "suite/qzprojdb/CAccessProject_FloorDJXSTable.h"
#include "suite/qzprojdb/CComponentsContainer.h"
#include "suite/qzshared/paths/qzmfc_split.h"

namespace {

constexpr int kLapDiameter = 22;

// Accepts digits alone once outer blanks are trimmed from a copy. A sign, a decimal point or an
// empty text gives false.
bool IsDecimalNumber(const CString& text) {
  CString t(text);
  t.Trim();
  if (t.IsEmpty()) return false;
  for (int i = 0; i < t.GetLength(); ++i)
    if (t[i] < L'0' || t[i] > L'9') return false;
  return true;
}

// "a-b": the two bounds; false for a text that is no range of two numbers.
bool ReadRange(const CString& text, int& low, int& high) {
  // "16-25" gives 16 and 25. A single "22" is one piece and fails, as does "16-25-32" with three.
  // The bounds are written only on success, and their order is not checked.
  CStringArray pieces;
  if (QzMfc::Fun::Split(text, L"-", pieces) != 2 || !IsDecimalNumber(pieces[0]) || !IsDecimalNumber(pieces[1]))
    return false;
  low = _wtoi(pieces[0]);
  high = _wtoi(pieces[1]);
  return true;
}

}  // namespace

const modelcheck::VectorRows& CCheckDataLogic::SectionRows() {
  if (!vectorsRead_) {
    // Set before the read, so the table is read at most once per object, even when it turns out to
    // hold no rows.
    vectorsRead_ = true;
    vectors_.Read();
  }
  return vectors_;
}

// Takes the component's first row, in table order, whose name matches without regard to case,
// unlike ParmRows::Named, which compares exactly. The value is left alone when FALSE is returned.
BOOL CCheckDataLogic::ComAttribute(int comId, const wchar_t* name, CString& value) const {
  // CComponentsContainer::GetComAttribute over the rows of this run.
  if (comId <= 0 || name == nullptr) return FALSE;
  const CString wanted(name);
  for (int r : parms_.OfComponent(comId)) {
    const modelcheck::ParmRow& parm = parms_.Rows()[static_cast<std::size_t>(r)];
    if (parm.name.CompareNoCase(wanted) == 0) {
      value = parm.value;
      return TRUE;
    }
  }
  return FALSE;
}

void CCheckDataLogic::CheckLapSplice(CheckFindingList& out) {
  for (int r : parms_.Named(L"DJXS")) {
    const int comId = parms_.Rows()[static_cast<std::size_t>(r)].comId;
    if (!IsComInScope(comId, CCheckType::LapSplice)) continue;
    std::unique_ptr<CSQLDataSet> laps = CAccessProject_FloorDJXSTable::GetMiniDataSet();
    CString xml;
    // An attribute that is missing or no lap-splice set is nothing to check.
    if (!ComAttribute(comId, CComParmsSet_ParmName::DJXS, xml) || !laps->LoadDataSetXMLBuf(xml, 0)) continue;
    for (int i = 1; i <= laps->GetRowCount(); ++i) {
      int low = 0, high = 0;
      if (!ReadRange(laps->GetAsString(L"zjfw", i), low, high)) continue;
      // Both bounds count as inside: "16-22" and "22-25" cover the diameter 22, "25-32" does not.
      if (low > kLapDiameter || high < kLapDiameter) continue;
      // A 1 in either column is enough. Each matching row adds a finding, so one component can be
      // reported more than once.
      if (laps->GetAsInteger(L"spvalue", i) != 1 && laps->GetAsInteger(L"szvalue", i) != 1) continue;
      ComIdErrorInfo f;
      if (!FillErrorInfo(comId, f)) continue;
      f.message.Format(L"%s搭接方式不符合施工工艺要求", f.comName);
      out.Add(f);
    }
  }
}

void CCheckDataLogic::CheckRebarSpecText(CheckFindingList& out) {
  for (int i = 0; i < comTypes_.GetSize(); ++i) {
    const int comId = comTypes_.GetKeyAt(i);
    const int comType = comTypes_.GetValueAt(i);
    if (!IsComInScope(comId, CCheckType::RebarSpecText)) continue;
    for (int r : parms_.OfComponent(comId)) {
      const modelcheck::ParmRow& parm = parms_.Rows()[static_cast<std::size_t>(r)];
      if (parm.parmType != 3) continue;
      const CString& display = parm.display;
      // Rebar parameters are recognised by the last character of their display name; an empty name
      // is skipped.
      if (display.IsEmpty() || display.Right(1) != L"筋") continue;
      const CString pattern = CQzComParamsOpr::GetCheckReg(comType, parm.name, parm.subComType);
      // Only a result of 0 from MatchesPattern is reported. A parameter for which GetCheckReg
      // gives no pattern has no format to break.
      if (pattern.IsEmpty() || MatchesPattern(parm.value, pattern) != 0) continue;
      ComIdErrorInfo f;
      if (!FillErrorInfo(comId, f)) continue;
      f.message.Format(L"%s%s格式不合法", f.comName, display);
      out.Add(f);
    }
  }
}

// Reports a component that has section rows but no Line or PLine edge whose value counts as set.
// What counts depends on the place of the component's type in the configured list, so reordering
// that list changes the rules.
void CCheckDataLogic::CheckCustomSectionEdge(CheckFindingList& out) {
  AcArray<int> list;
  ReadConfigIntList(L"CheckGJSelfJMNoEdgeProp", L"NeedCheckComType", list);
  if (list.isEmpty()) return;
  enum Rule { kNone, kA, kB, kC, kD };
  const auto ruleOf = [&](int comType) {
    if (list.length() >= 1 && list[0] == comType) return kA;
    if (list.length() >= 2 && list[1] == comType) return kB;
    // The first entry selects kA, the second kB, the third kC and later ones kD. Later entries are
    // tried before the third, so a type entered in both places gets kD.
    for (int p = 3; p < list.length(); ++p)
      if (list[p] == comType) return kD;
    if (list.length() >= 3 && list[2] == comType) return kC;
    return kNone;
  };
  for (int i = 0; i < comTypes_.GetSize(); ++i) {
    const int comId = comTypes_.GetKeyAt(i);
    const int comType = comTypes_.GetValueAt(i);
    if (!IsComInScope(comId, CCheckType::CustomSectionEdge)) continue;
    const std::vector<modelcheck::VectorRow>& edges = SectionRows().OfComponent(comId);
    if (edges.empty()) continue;
    const Rule rule = ruleOf(comType);
    if (rule == kNone) continue;
    // One set edge clears the whole component and ends the loop. Rows of other modes are passed
    // over, so a component with none but those is reported.
    bool set_ = false;
    for (std::size_t r = 0; r < edges.size() && !set_; ++r) {
      const CString& mode = edges[r].mode;
      if (mode != L"Line" && mode != L"PLine") continue;
      const CString& value = edges[r].value;
      // An empty value has no first character to read, so L'\0' takes its place. It differs from
      // every digit tested below, which is why kB asks about emptiness separately.
      const wchar_t first = value.IsEmpty() ? L'\0' : value[0];
      switch (rule) {
        case kA: set_ = first != L'1' && first != L'2'; break;
        case kB: set_ = !value.IsEmpty() && first != L'3'; break;
        case kC: set_ = first != L'1' && first != L'3'; break;
        case kD: set_ = first != L'1'; break;
        case kNone: break;
      }
    }
    if (set_) continue;
    ComIdErrorInfo f;
    if (!FillErrorInfo(comId, f)) continue;
    f.message.Format(L"%s未设置自定义断面边属性", f.comName);
    out.Add(f);
  }
}
