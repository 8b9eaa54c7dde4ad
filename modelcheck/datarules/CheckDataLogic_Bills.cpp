// The bill, quota and result checks: components without a bill or quota
// item (130), bars of no length or count (127, 128), results not above 0
// (129), zero bill and entity quantities (136, 137) and result units that
// are not supported (132).
//
// The findings of 127, 128, 129, 132, 136 and 137 carry the entity's
// handle; in a re-check a row is in scope when a previous finding names its
// component with that handle, so that what still holds is found again.
#include <memory>
#include <unordered_set>
#include <vector>

#include "modelcheck/datarules/CheckDataLogic.h"
#include "modelcheck/engine/CheckType.h"
#include "modelcheck/engine/CloudCheckConfig.h"
#include "platform/text/crt.h"
#include "suite/qzarxcore/QzFunCad.h"
#include "suite/qzprojdb/CAccessProject_ComponentQDDETable.h"
#include "suite/qzprojdb/CAccessProject_GraphicsResultV2Table.h"
#include "suite/qzprojdb/CAccessProject_ResultTable.h"

namespace {

void SortBy(NDataModelDataSet& set, const wchar_t* field) {
  set.ResetSortField();
  set.AddSortField(field, 1);
  set.Sort();
}

struct Remembered {
  int comId;
  AcDbHandle handle;
};

}  // namespace

NDataModelDataSet* CCheckDataLogic::ResultRows() {
  if (!resultsRead_) {
    resultsRead_ = true;
    results_ = CAccessProject_ResultTable().GetDataSet();
    if (results_) SortBy(*results_, L"comid");
  }
  return results_.get();
}

NDataModelDataSet* CCheckDataLogic::GraphicRows(const wchar_t* sortField) {
  if (!graphicsRead_) {
    graphicsRead_ = true;
    graphics_ = CAccessProject_GraphicsResultV2Table().GetDataSet();
  }
  if (graphics_ && graphicsSort_ != sortField) {
    // From the table's order (by id), so that the sort is the one a fresh
    // read would give.
    if (!graphicsSort_.IsEmpty()) SortBy(*graphics_, L"id");
    SortBy(*graphics_, sortField);
    graphicsSort_ = sortField;
  }
  return graphics_.get();
}

void CCheckDataLogic::CollectBillComponents(AcArray<int>& withRows, AcArray<int>& withItem) {
  if (billCollected_) {
    withRows.append(billWithRows_);
    withItem.append(billWithItem_);
    return;
  }
  billCollected_ = true;
  auto rows = CAccessProject_ComponentQDDETable().GetDataSetQdde();
  if (!rows) return;
  SortBy(*rows, L"comid");
  AcArray<int> excluded;
  ReadConfigIntList(L"CheckGJNoQDDE", L"NoNeedCheckComType", excluded);
  const modelcheck::IntMembership skip(excluded, linear_);
  bool anyTaken = false;
  int lastTaken = 0;
  for (int r = 1; r <= rows->GetRowCount(); ++r) {
    const int comId = rows->GetAsInteger(L"comid", r);
    if (skip.Contains(ProjectComType(comId))) continue;
    if (!anyTaken || comId != lastTaken) withRows.append(comId);
    anyTaken = true;
    lastTaken = comId;
    const int length = rows->GetAsString(L"sortqdid", r).GetLength();
    // Ascending ids: a component already held is the last one appended.
    const bool held = linear_ ? withItem.contains(comId) : (!withItem.isEmpty() && withItem.last() == comId);
    if ((length == 4 || length == 8) && !held) withItem.append(comId);
  }
  billWithRows_ = withRows;
  billWithItem_ = withItem;
}

void CCheckDataLogic::CheckNoBillOrQuota(CheckFindingList& out) {
  AcArray<int> withRows, withItem;
  CollectBillComponents(withRows, withItem);
  const modelcheck::IntMembership hasItem(withItem, linear_);
  for (int comId : withRows) {
    if (!IsComInScope(comId, CCheckType::NoBillOrQuota) || hasItem.Contains(comId)) continue;
    ComIdErrorInfo f;
    if (!FillErrorInfo(comId, f)) continue;
    f.message.Format(L"%s未套清单或定额", f.comName);
    out.Add(f);
  }
}

void CCheckDataLogic::CheckBarValue(int type, const wchar_t* field, const wchar_t* message, CheckFindingList& out) {
  NDataModelDataSet* rows = GraphicRows(L"comid");
  if (!rows) return;
  std::vector<Remembered> found;
  for (int r = 1; r <= rows->GetRowCount(); ++r) {
    const int comId = rows->GetAsInteger(L"comid", r);
    const AcDbHandle handle = QzFun::cad::Str2Handle(rows->GetAsString(L"cadhandle", r));
    if (!IsComInScope(comId, type, handle)) continue;
    if (_wtoi(rows->GetAsString(field, r)) <= 0) found.push_back({comId, handle});
  }
  for (const Remembered& m : found) {
    ComIdErrorInfo f;
    if (!FillErrorInfo(m.comId, f)) continue;
    f.handle = m.handle;
    f.message.Format(message, f.comName);
    out.Add(f);
  }
}

void CCheckDataLogic::CheckBarLength(CheckFindingList& out) {
  CheckBarValue(CCheckType::BarLength, L"cd", L"%s存在钢筋长度小于等于0", out);
}

void CCheckDataLogic::CheckBarCount(CheckFindingList& out) {
  CheckBarValue(CCheckType::BarCount, L"gs", L"%s存在钢筋根数小于等于0", out);
}

void CCheckDataLogic::CheckResultQuantity(CheckFindingList& out) {
  NDataModelDataSet* rows = GraphicRows(L"cadhandle");
  if (!rows) return;
  struct Group {
    int comId;
    CString handle;
  };
  std::vector<Group> groups;
  for (int r = 1; r <= rows->GetRowCount();) {
    const CString handle = rows->GetAsString(L"cadhandle", r);
    double sum = 0.0;
    int last = r;
    for (; r <= rows->GetRowCount() && rows->GetAsString(L"cadhandle", r) == handle; ++r) {
      sum += _wtof(rows->GetAsString(L"zz", r));
      last = r;
    }
    if (sum <= 0.0 && !handle.IsEmpty()) groups.push_back({rows->GetAsInteger(L"comid", last), handle});
  }
  for (const Group& g : groups) {
    const AcDbHandle handle = QzFun::cad::Str2Handle(g.handle);
    if (!IsComInScope(g.comId, CCheckType::ResultQuantity, handle)) continue;
    ComIdErrorInfo f;
    if (!FillErrorInfo(g.comId, f)) continue;
    f.handle = handle;
    f.message.Format(L"%s存在计算结果小于等于0", f.comName);
    out.Add(f);
  }
}

void CCheckDataLogic::CheckResultZero(int type, const wchar_t* itemName, const wchar_t* message,
                                      CheckFindingList& out) {
  AcArray<int> withRows, withItem;
  CollectBillComponents(withRows, withItem);
  const modelcheck::IntMembership hasItem(withItem, linear_);
  NDataModelDataSet* rows = ResultRows();
  if (!rows) return;
  std::vector<Remembered> found;
  std::unordered_set<int> kept;
  for (int r = 1; r <= rows->GetRowCount(); ++r) {
    const int comId = rows->GetAsInteger(L"comid", r);
    const AcDbHandle handle = QzFun::cad::Str2Handle(rows->GetAsString(L"cadhandle", r));
    if (!IsComInScope(comId, type, handle) || !hasItem.Contains(comId)) continue;
    if (rows->GetAsString(L"calitemname", r) != itemName || _wtof(rows->GetAsString(L"quantity", r)) != 0.0) continue;
    if (!kept.insert(comId).second) continue;
    found.push_back({comId, handle});
  }
  for (const Remembered& m : found) {
    ComIdErrorInfo f;
    f.handle = m.handle;
    if (!FillErrorInfo(m.comId, f)) continue;
    f.message.Format(message, f.comName);
    out.Add(f);
  }
}

void CCheckDataLogic::CheckBillQuantityZero(CheckFindingList& out) {
  CheckResultZero(CCheckType::BillQuantityZero, L"清单", L"%s清单定额工程量为0", out);
}

void CCheckDataLogic::CheckEntityQuantityZero(CheckFindingList& out) {
  CheckResultZero(CCheckType::EntityQuantityZero, L"实体", L"%s实体实物量工程量为0", out);
}

void CCheckDataLogic::CheckResultUnit(CheckFindingList& out) {
  CString value;
  cloudcheck::ReadConfigValue(L"CheckQDDEUnit", L"AllSupportUnit", value);
  CStringArray units;
  cloudcheck::ParseTextList(value, units);
  std::unordered_set<CString> supported(units.begin(), units.end());
  NDataModelDataSet* rows = ResultRows();
  if (!rows) return;
  for (int r = 1; r <= rows->GetRowCount(); ++r) {
    const int comId = rows->GetAsInteger(L"comid", r);
    const AcDbHandle handle = QzFun::cad::Str2Handle(rows->GetAsString(L"cadhandle", r));
    if (!IsComInScope(comId, CCheckType::ResultUnit, handle)) continue;
    if (supported.count(rows->GetAsString(L"unit", r))) continue;
    ComIdErrorInfo f;
    f.handle = handle;
    if (!FillErrorInfo(comId, f)) continue;
    f.message.Format(L"%s实体计量项的计量单位有误", f.comName);
    out.Add(f);
  }
}
