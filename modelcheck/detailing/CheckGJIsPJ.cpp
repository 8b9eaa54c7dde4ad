/*
 * Finds components without reinforcement in two separate passes, which share the global type cache
 * and the rule's context. The project pass reloads the cache, picks components by type, fetches
 * one parameter set for each and lets HasRebar judge its rows. The floor pass walks the slab
 * entities of one drawing instead and asks for the bars lying on each. Both gather the offenders
 * first and build the findings from them in a second loop.
 */
#include "modelcheck/detailing/CheckGJIsPJ.h"

#include <memory>
#include <unordered_set>
#include <vector>

#include "modelcheck/engine/CheckContext.h"
#include "modelcheck/engine/CloudCheckConfig.h"
#include "modelcheck/engine/ComponentCaches.h"
#include "modelcheck/engine/KeyedIntArray.h"
#include "platform/text/crt.h"
#include "suite/qzarxcore/QzFunCad.h"
#include "suite/qzbargraphics/CGraphGJOpExport.h"
#include "suite/qzcomps/CQZUI_Context.h"
#include "suite/qzlogic/SLPubFun.h"
#include "suite/qzprojdb/CProjectComponentsOpr.h"
#include "suite/qzprojdb/CSLComponentManager.h"

namespace CheckEntAttr {

namespace {

// The empty test has to come first, since GetLength() - 1 would be -1 for an empty text.
bool EndsWithJin(const CString& text) { return !text.IsEmpty() && text.GetAt(text.GetLength() - 1) == L'筋'; }

}  // namespace

bool CCheckGJIsPJ::HasRebar(const NDataModelDataSet& set, bool custom809) {
  for (int r = 1; r <= set.GetRowCount(); ++r) {
    if (set.GetAsString(L"Hide", r) != L"0") continue;
    if (!EndsWithJin(set.GetAsString(L"parmdisplayname", r))) continue;
    const CString value = set.GetAsString(L"parmvalue", r);
    const int parmType = _wtoi(set.GetAsString(L"parmtype", r));
    // Outside type 809 any non-empty text counts, even "0"; for 809 only the exact text "已设置"
    // does. One matching row is enough, so the loop stops there.
    if (custom809 ? (parmType == 4 && value == L"已设置") : (parmType == 3 && !value.IsEmpty())) return true;
  }
  return false;
}

void CCheckGJIsPJ::CheckProject(CheckFindingList& out) {
  RefreshComponentCaches();
  AcArray<int> needCheck, filterVectors;
  ReadCloudCheckIntList(L"CheckGJIsPJ", L"NeedCheckGJ", needCheck);
  ReadCloudCheckIntList(L"CheckGJIsPJ", L"NeedFilterVectorId", filterVectors);
  const modelcheck::IntMembership checked(needCheck), filtered(filterVectors);
  std::vector<int> offenders;
  for (int i = 0; i < g_comTypeCache.GetSize(); ++i) {
    const int id = g_comTypeCache.GetKeyAt(i);
    const int type = g_comTypeCache.GetValueAt(i);
    const bool custom = type == 809;
    // Type 809 is checked even when NeedCheckGJ does not list it; other types have to be listed.
    if (!custom && !checked.Contains(type)) continue;
    if (!context || !context->IsComInScope(id, 106)) continue;
    if (filtered.Contains(CProjectComponentsOpr::GetVectorID_Gj(id))) continue;
    std::unique_ptr<NDataModelDataSet> set;
    if (custom)
      set = CSLComponentManager::Instance()->GetComParmDataSet(id);
    else
      set = CQZUI_Context::Instance()->GetComponentJZBZ_UI(id);
    // No set at all (the project could not be read): nothing to judge by.
    if (!set) continue;
    if (!HasRebar(*set, custom)) offenders.push_back(id);
  }
  CFloorShowIds floors;
  floors.LoadFromProject();
  for (int id : offenders) {
    ComIdErrorInfo info;
    if (!FillErrorInfoFromCom(id, info, floors)) continue;
    info.message.Format(L"%s未设置配筋", CSLComponentManager::Instance()->GetComName(id));
    out.Add(info);
  }
}

void CCheckGJIsPJ::CheckFloor(int floorId, AcDbDatabase* floorDb, CheckFindingList& out) {
  // Refreshes only an empty cache, so going floor after floor does not reload a filled one each
  // time.
  if (g_comTypeCache.GetSize() == 0) RefreshComponentCaches();
  AcArray<AcDbObjectId> slabs;
  SLPubFun::GetObjsOfComtype(floorDb, {401}, slabs);
  // The first slab without rebar of each component, with its whole handle.
  std::vector<std::pair<int, AcDbHandle>> found;
  std::unordered_set<int> seen;
  for (const AcDbObjectId& slab : slabs) {
    const AcDbHandle handle = QzFun::cad::Id2Handle(slab);
    int comId = 0;
    SLPubFun::GetComIdFromObjId(slab, comId);
    // Scoped with the handle the finding carries, so that a re-check finds
    // it again.
    if (!context || !context->IsComInScope(comId, 106, handle)) continue;
    // Only components already found without bars are in seen, so a slab with bars does not settle
    // its component. With slabs A (bars), B (none) and C (none) of one component, B is recorded
    // and C is skipped before its bars are looked up.
    if (seen.count(comId)) continue;
    AcArray<AcDbObjectId> bars;
    if (CGraphGJOpExport::GetBanJinOnBan(slab, bars) > 0) continue;
    seen.insert(comId);
    found.emplace_back(comId, handle);
  }
  for (const auto& [comId, handle] : found) {
    ComIdErrorInfo info;
    FillErrorInfoFromCom(comId, info);
    // FillErrorInfoFromCom gets only the component id, so the slab's handle is added here to tie
    // the finding to one entity.
    info.handle = handle;
    info.message.Format(L"%s未设置配筋", info.comName);
    out.Add(info);
  }
}

CCheckAttr* MakeCCheckGJIsPJ() { return new CCheckGJIsPJ; }

}  // namespace CheckEntAttr
