/*
 * Runs the ticked checks in a fixed order and gathers their findings as heap records in an
 * HfjcFindingList, whose Clear deletes them. Most checks fill a local error list, which
 * AppendErrors turns into records under a finding code; the check for missing items builds its own
 * records and merges them by component. If a check throws, the records appended before it remain
 * in the list.
 */
#include "legality/HfjcRun.h"

#include <unordered_set>

#include "platform/text/crt.h"
#include "suite/qzcomps/CComsService.h"
#include "suite/qzcomps/CGJType_ListArray.h"
#include "suite/qzfinishmodel/QzDe.h"
#include "suite/qzlogic/CDataTransportManager.h"
#include "suite/qzlogic/CGjOp.h"
#include "suite/qzopeningmodel/CDWHExport.h"
#include "suite/qzprojdata/progress/CProgressDlg_Control.h"
#include "suite/qzprojdb/CSLComponentManager.h"

void HfjcFindingList::Clear() {
  for (int i = 0; i < list_.GetSize(); ++i) delete list_[i];
  list_.RemoveAll();
  // The map holds indices into list_, so it must be emptied along with it.
  firstOfCom_.clear();
}

void HfjcFindingList::Push(CHFJC_ErrInfo* rec) {
  // emplace leaves an existing entry alone, so the map points to a component's first record. The
  // size is taken before Add and is thus the index rec is about to get.
  firstOfCom_.emplace(rec->ComId, list_.GetSize());
  list_.Add(rec);
}

void HfjcFindingList::AppendErrors(int code, ErrList& found) {
  AcArray<int> none;
  // With no ids to hand over, each record gets ComId -1.
  AppendErrorsWithComIds(code, found, none);
}

void HfjcFindingList::AppendErrorsWithComIds(int code, ErrList& found, AcArray<int>& comIds) {
  for (std::size_t i = 0; i < found.size(); ++i) {
    auto* rec = new CHFJC_ErrInfo();
    rec->ErrorModeId = code;
    // comIds runs parallel to found but may be shorter: with three findings and two ids the third
    // record gets -1.
    rec->ComId = static_cast<int>(i) < comIds.length() ? comIds[static_cast<int>(i)] : -1;
    rec->NeedDelHandle = 0;
    rec->ErrInfo = found[i].ErrInfo;
    rec->ObjIds = found[i].ObjIds;
    Push(rec);
  }
}

int HfjcFindingList::AddErrUniqueCom(int code, CHFJC_ErrInfo* rec) {
  // Returns 1 when the list has taken rec, and 0 when only its first entity was added to the
  // component's earlier record; rec then still belongs to the caller. The match is by ComId alone,
  // whatever code the earlier record has.
  const auto it = firstOfCom_.find(rec->ComId);
  if (it != firstOfCom_.end()) {
    if (rec->ObjIds.length() > 0) list_[it->second]->ObjIds.append(rec->ObjIds[0]);
    return 0;
  }
  rec->ErrorModeId = code;
  Push(rec);
  return 1;
}

int FilterErrorsByCom(ErrList& out, const ErrList& in, AcArray<int>& seen) {
  // Passes on the first error of each component not yet in seen; errors without an entity,
  // operator or component id are dropped. With seen {7} and errors of components 7, 9, 9, out gets
  // one error for 9 and seen ends as 7, 7, 9, 9.
  std::unordered_set<int> known(seen.begin(), seen.end());
  for (const SLPubFun::ErrorInfo& e : in) {
    if (e.ObjIds.length() == 0) continue;
    CGjOp* op = SLPubFun::GetGJOpSuitable(e.ObjIds[0]);
    int comId = -1;
    if (op == nullptr) continue;
    op->GetComId(e.ObjIds[0], comId);
    if (comId == -1) continue;
    if (known.insert(comId).second) out.push_back(e);
    seen.append(comId);
  }
  return 1;
}

namespace {

std::function<void(int)>& StepHook() {
  // A local static is built on first use, so the hook does not depend on the order in which
  // globals are initialised.
  static std::function<void(int)> hook;
  return hook;
}

void Step(int box) {
  if (StepHook()) StepHook()(box);
}

void Caption(CProgressDlg_Control& progress, const wchar_t* text) {
  CProgressDlg_Control::CProgressInfo info;
  info.m_strCaption = text;
  progress.SetProgressInfo(info);
}

}  // namespace

void SetHfjcStepHookForTest(std::function<void(int box)> hook) { StepHook() = std::move(hook); }

void RunHfjcRebarSteps(const HfjcRebarBoxes& b, CProgressDlg_Control& progress, HfjcFindingList& list) {
  CCheck& check = *CCheck::Instance();
  // Step is called for unticked boxes as well, so the hook sees the whole sequence; the tick
  // decides only whether the check runs.
  Step(209);
  if (b.repeat) {
    ErrList found;
    check.CheckRepeat(&progress, found, 1);
    list.AppendErrors(5, found);
  }
  Step(226);
  Caption(progress, L"柱墙截面或高度小于0");
  if (b.section) {
    ErrList columns, walls;
    check.CheckPoleSection(columns);
    check.CheckWallSection(walls);
    list.AppendErrors(102, columns);
    list.AppendErrors(102, walls);
  }
  struct Simple {
    int box;
    bool ticked;
    const wchar_t* caption;
    void (CCheck::*run)(ErrList&);
    int code;
  };
  // The rows run in this order. A check fits the table only if its one argument is the error list;
  // those needing more have their own blocks.
  const Simple simple[] = {{227, b.supports, L"梁未识别支座", &CCheck::CheckLiangZZ, 103},
                           {228, b.topBars, L"梁上部钢筋为空", &CCheck::CheckLiangTopGj, 104},
                           {278, b.bottomBars, L"梁下部钢筋为空", &CCheck::CheckLiangBottomGj, 110},
                           {236, b.couplingHole, L"连梁下部无洞口", &CCheck::CheckLianLiangHole, 105}};
  for (const Simple& s : simple) {
    Step(s.box);
    Caption(progress, s.caption);
    if (!s.ticked) continue;
    // A fresh list per row, or earlier findings would be appended again under the next code.
    ErrList found;
    (check.*s.run)(found);
    list.AppendErrors(s.code, found);
  }
  Step(237);
  Caption(progress, L"构件偏离原点超过7位数");
  if (b.axisFar) {
    SLPubFun::ErrorInfo record;
    if (check.CheckAxisFarFromOrigin(1000000, record)) {
      // This check yields a single record, wrapped in a list so that AppendErrors can take it.
      ErrList found{record};
      list.AppendErrors(106, found);
    }
  }
  Step(229);
  Caption(progress, L"板筋(筏板筋)超过双层双向");
  if (b.slabLayers) {
    ErrList slabs, rafts;
    check.CheckBanJinLayer(slabs);
    check.CheckFBanJinLayer(rafts);
    list.AppendErrors(107, slabs);
    list.AppendErrors(107, rafts);
  }
  Step(238);
  Caption(progress, L"钢筋直径不在钢筋比重表范围内的构件");
  if (b.diameters) {
    AcArray<int> seen;
    ErrList adjusted, kept, attr, graph, custom;
    check.CheckAdjustDiameter(adjusted);
    // CheckAdjustDiameter takes no list of components, so its errors are cut to one per component
    // here. That also fills seen, which the next three checks receive, so this step must stay
    // ahead of them.
    FilterErrorsByCom(kept, adjusted, seen);
    check.CheckAttrDiameter(attr, seen);
    check.CheckVectorDiameter(graph, seen);
    check.CheckCustomGjDiameter(custom, seen);
    list.AppendErrors(109, kept);
    list.AppendErrors(109, attr);
    list.AppendErrors(109, graph);
    list.AppendErrors(109, custom);
  }
  Step(260);
  Caption(progress, L"柱未配置钢筋");
  if (b.columnBars) {
    ErrList found;
    AcArray<int> comIds;
    check.CheckPoleGj(found, comIds);
    // The ids matter for this code: the result rows take the column type from ComId, and with -1
    // no column group would be made.
    list.AppendErrorsWithComIds(111, found, comIds);
  }
}

void RunHfjcQuantitySteps(const HfjcQuantityBoxes& b, CProgressDlg_Control& progress, HfjcFindingList& list) {
  Step(457);
  Caption(progress, L"没有清单(定额)的构件");
  if (b.noItems) CheckNoQdDe(list);
  Step(207);
  Caption(progress, L"检查房间无门");
  if (b.roomNoDoor) CheckRoomNoDoor(list);
  Step(208);
  Caption(progress, L"检测门窗洞标高是否超过墙梁");
  if (b.openingOver) CheckOpeningOverWallBeam(list);
  Step(209);
  if (b.repeat) {
    ErrList found;
    CCheck::Instance()->CheckRepeat(&progress, found, 0);
    list.AppendErrors(5, found);
  }
}

namespace {

bool IsExemptType(int t) {
  switch (t) {
    case 109: case 110: case 301: case 312: case 407: case 701: case 809: case 812: case 1110: case 1210:
    case 1302: return true;
    // 1109 and 1209 are in neither the list nor the ranges, so those types are still checked.
    default: return (t >= 1101 && t <= 1108) || (t >= 1201 && t <= 1208);
  }
}

// A decimal text as an int; a text that is no number gives 0.
int ToInt(const CString& text) {
  const std::wstring s = text.GetString();
  if (s.empty()) return 0;
  std::size_t i = (s[0] == L'-' || s[0] == L'+') ? 1 : 0;
  if (i == s.size()) return 0;
  // _wtoi alone would read "12a" as 12; here one character that is no digit makes the whole text
  // 0. "-5" still gives -5.
  for (std::size_t k = i; k < s.size(); ++k)
    if (s[k] < L'0' || s[k] > L'9') return 0;
  return _wtoi(s.c_str());
}

}  // namespace

void CheckNoQdDe(HfjcFindingList& list) {
  AcDbObjectIdArray ids;
  CArray<CDataTransportManager::PropertyBag> bags;
  CDataTransportManager::Instance()->SelectAll(ids, bags);
  // Whether a component has items is asked once per component.
  std::unordered_map<int, bool> hasItems;
  // The shorter length bounds the loop, since ids and bags are read at the same index.
  const int n = std::min(ids.length(), bags.GetSize());
  for (int i = 0; i < n; ++i) {
    const int comId = ToInt(bags[i][CMD_PARAM::PARAM_COMID]);
    const int comType = ToInt(bags[i][CMD_PARAM::PARAM_COMTYPE]);
    if (IsExemptType(comType)) continue;
    auto known = hasItems.find(comId);
    if (known == hasItems.end()) {
      const auto items = CComsService::Instance()->GetQDDEData(comId);
      bool has = items == nullptr;  // no data: nothing to report
      if (items)
        for (int r = 1; r <= items->GetRowCount() && !has; ++r) {
          const int len = items->GetAsString(L"id", r).GetLength();
          // Only the length of the id text decides whether a row counts as an item, and the loop
          // stops at the first that does: lengths 0, 9, 4 end at the second row.
          has = len == 4 || len == 9;
        }
      known = hasItems.emplace(comId, has).first;
    }
    if (known->second) continue;
    auto* rec = new CHFJC_ErrInfo();
    rec->ComId = comId;
    rec->NeedDelHandle = 0;
    rec->ErrInfo = CGJType_ListArray::GetComTypeName(comType) + L":" + CSLComponentManager::Instance()->GetComName(comId);
    rec->ObjIds.append(ids[i]);
    // Three entities of one component end up as one record with three ids: the first rec is kept,
    // and the other two are deleted once their entity has been copied over.
    if (!list.AddErrUniqueCom(1, rec)) delete rec;
  }
}

void CheckRoomNoDoor(HfjcFindingList& list) {
  ErrList found;
  QzDe::GetFjNoDoor(found);
  list.AppendErrors(3, found);
}

void CheckOpeningOverWallBeam(HfjcFindingList& list) {
  AcDbObjectIdArray ids;
  CDWHExport::GetDWHOutQiangLiang(ids);
  ErrList found;
  // One finding per opening. The text is the same for all; the axis position added when the rows
  // are built tells them apart.
  for (const AcDbObjectId& id : ids) {
    SLPubFun::ErrorInfo e;
    e.ErrInfo = L"高度上超过墙梁";
    e.ObjIds.append(id);
    found.push_back(e);
  }
  list.AppendErrors(4, found);
}
