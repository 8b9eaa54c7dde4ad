// The parameter text checks: the lap-splice setting (3), the format of
// rebar texts (107) and the edge properties of custom sections (131).
#include <memory>

#include "modelcheck/datarules/CheckDataLogic.h"
#include "modelcheck/engine/CheckType.h"
#include "platform/text/crt.h"
#include "suite/qzcomps/CQzComParamsOpr.h"
#include "suite/qzprojdb/CAccessProject_FloorDJXSTable.h"
#include "suite/qzprojdb/CComponentsContainer.h"
#include "suite/qzprojdb/CProjectComponentsOpr.h"
#include "suite/qzprojdb/CSLComponentManager.h"
#include "suite/qzquantui/uifunction/SL_UIFunction.h"
#include "suite/qzshared/paths/qzmfc_split.h"

namespace {

constexpr int kLapDiameter = 22;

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
  CStringArray pieces;
  if (QzMfc::Fun::Split(text, L"-", pieces) != 2 || !IsDecimalNumber(pieces[0]) || !IsDecimalNumber(pieces[1]))
    return false;
  low = _wtoi(pieces[0]);
  high = _wtoi(pieces[1]);
  return true;
}

}  // namespace

void CCheckDataLogic::CheckLapSplice(CheckFindingList& out) {
  FilterTo(*parms_, L"parmname", L"DJXS");
  for (int r = 1; r <= parms_->GetRowCount(); ++r) {
    const int comId = parms_->GetAsInteger(L"comid", r);
    if (!IsComInScope(comId, CCheckType::LapSplice)) continue;
    std::unique_ptr<CSQLDataSet> laps = CAccessProject_FloorDJXSTable::GetMiniDataSet();
    CString xml;
    // An attribute that is missing or no lap-splice set is nothing to check.
    if (!CComponentsContainer::GetComAttribute(comId, CComParmsSet_ParmName::DJXS, xml) ||
        !laps->LoadDataSetXMLBuf(xml, 0))
      continue;
    for (int i = 1; i <= laps->GetRowCount(); ++i) {
      int low = 0, high = 0;
      if (!ReadRange(laps->GetAsString(L"zjfw", i), low, high)) continue;
      if (low > kLapDiameter || high < kLapDiameter) continue;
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
    NDataModelDataSet* raw = nullptr;
    CSLComponentManager::Instance()->GetComParmDataSet(comId, raw);
    std::unique_ptr<NDataModelDataSet> set(raw);
    if (!set) continue;
    for (int r = 1; r <= set->GetRowCount(); ++r) {
      if (_wtoi(set->GetAsString(L"parmtype", r)) != 3) continue;
      const CString display = set->GetAsString(L"parmdisplayname", r);
      if (display.IsEmpty() || display.Right(1) != L"筋") continue;
      const CString pattern = CQzComParamsOpr::GetCheckReg(comType, set->GetAsString(L"parmname", r),
                                                           set->GetAsString(L"subcomtype", r));
      if (pattern.IsEmpty() || SL_UIFunction::CheckRegex_RegName(set->GetAsString(L"parmvalue", r), pattern) != 0)
        continue;
      ComIdErrorInfo f;
      if (!FillErrorInfo(comId, f)) continue;
      f.message.Format(L"%s%s格式不合法", f.comName, display);
      out.Add(f);
    }
  }
}

void CCheckDataLogic::CheckCustomSectionEdge(CheckFindingList& out) {
  AcArray<int> list;
  ReadConfigIntList(L"CheckGJSelfJMNoEdgeProp", L"NeedCheckComType", list);
  if (list.isEmpty()) return;
  enum Rule { kNone, kA, kB, kC, kD };
  const auto ruleOf = [&](int comType) {
    if (list.length() >= 1 && list[0] == comType) return kA;
    if (list.length() >= 2 && list[1] == comType) return kB;
    for (int p = 3; p < list.length(); ++p)
      if (list[p] == comType) return kD;
    if (list.length() >= 3 && list[2] == comType) return kC;
    return kNone;
  };
  for (int i = 0; i < comTypes_.GetSize(); ++i) {
    const int comId = comTypes_.GetKeyAt(i);
    const int comType = comTypes_.GetValueAt(i);
    if (!IsComInScope(comId, CCheckType::CustomSectionEdge)) continue;
    NDataModelDataSet* raw = nullptr;
    CProjectComponentsOpr::GetVectorParmDataSet(comId, raw);
    std::unique_ptr<NDataModelDataSet> set(raw);
    if (!set || set->GetRowCount() == 0) continue;
    const Rule rule = ruleOf(comType);
    if (rule == kNone) continue;
    bool set_ = false;
    for (int r = 1; r <= set->GetRowCount() && !set_; ++r) {
      const CString mode = set->GetAsString(L"parmmode", r);
      if (mode != L"Line" && mode != L"PLine") continue;
      const CString value = set->GetAsString(L"parmvalue", r);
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
