/*
 * Starts from the slab rebar rather than the slabs: it gathers what the rebar covers, subtracts
 * that from the floor's slabs and rafts in scope, and reports what is left.
 */
#include "modelcheck/rules/BanNoSteel.h"

#include <unordered_set>

#include "modelcheck/rules/EntityFinding.h"
#include "modelcheck/rules/IdListDifference.h"
#include "suite/qzbargraphics/CGraphGJOpExport.h"
#include "suite/qzentities/CQzAcSteelBarEnt.h"
#include "suite/qzlogic/SLPubFun.h"

namespace CheckEntAttr {

CCheckAttr* MakeBanNoSteel() { return new CBanNoSteel; }

void CBanNoSteel::CheckFloor(int floorId, AcDbDatabase* floorDb, CheckFindingList& out) {
  AcArray<AcDbObjectId> rebar, slabs;
  SLPubFun::GetObjsOfKey(floorDb, CQzAcBanJin::desc(), rebar);
  SLPubFun::GetObjsOfComtype(floorDb, {401, 507}, slabs);
  FilterIds(114, slabs);
  if (slabs.length() == 0) return;
  // A set, because several rebar entities may lie on one slab.
  std::unordered_set<AcDbObjectId> covered;
  // What lies under every slab-rebar entity, asked for at once.
  CIdMap underAll;
  CGraphGJOpExport::GetBanOnBanJin(rebar, underAll);
  for (int i = 0; i < underAll.GetSize(); ++i) {
    const AcDbObjectId bar = underAll.GetKeyAt(i);
    if (!underAll.GetValueAt(i) || underAll.GetValueAt(i)->length() == 0) continue;
    // The level comes from the rebar, so a slab met on another level is not counted as covered and
    // stays reportable.
    const int level = SLPubFun::GetLevel(bar);
    AcArray<AcDbObjectId> met;
    // The batch result is narrowed per bar: GetObjIn tests its candidates against this bar again.
    SLPubFun::GetObjIn(bar, *underAll.GetValueAt(i), met);
    SLPubFun::RemoveEntNotOnSameLevel(level, met);
    covered.insert(met.begin(), met.end());
  }
  RemoveIdsFrom(slabs, covered);
  for (const AcDbObjectId& slab : slabs) out.Add(EntityFinding(floorId, slab, 114, L"板/筏板上未布置板筋"));
}

}  // namespace CheckEntAttr
