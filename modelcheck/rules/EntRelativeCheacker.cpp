/*
 * Tests the floor's components in scope for the host their class requires. CheckFloor asks once
 * for what lies under the slab rebar and hands the result to HasHost, which judges one entity and
 * words the message. Openings, lintels and wall layers are judged by their stored host id, slab
 * rebar by the slabs or rafts found beneath it.
 */
#include "modelcheck/rules/EntRelativeCheacker.h"

#include <initializer_list>

#include "modelcheck/rules/EntityFinding.h"
#include "suite/qzarxcore/CQzAcDbOpenAction.h"
#include "suite/qzarxcore/QzFunEnt.h"
#include "suite/qzbargraphics/CGraphGJOpExport.h"
#include "suite/qzentities/Qzentities.h"
#include "suite/qzlogic/SLPubFun.h"

namespace CheckEntAttr {

namespace {

constexpr int kType = 109;

// The host is live and a kind of one of the classes.
bool HostIsOneOf(const AcDbObjectId& host, std::initializer_list<const AcRxClass*> classes) {
  // A null id means no host was ever recorded, or it was cleared; it fails before its class is
  // asked for.
  if (host.isNull()) return false;
  for (const AcRxClass* cls : classes)
    if (QzFun::ent::IsKindOf(host, cls)) return true;
  return false;
}

}  // namespace

CCheckAttr* MakeEntRelativeCheacker() { return new CEntRelativeCheacker; }

void CEntRelativeCheacker::CheckFloor(int floorId, AcDbDatabase* floorDb, CheckFindingList& out) {
  AcArray<AcDbObjectId> ids;
  SLPubFun::GetAllCustomEnt(floorDb, ids);
  FilterIds(kType, ids);
  if (ids.length() == 0) return;
  // What lies under the floor's slab rebar, asked for at once.
  AcArray<AcDbObjectId> rebar;
  // Rebar is picked from the filtered ids, so the batch query covers just the rebar that will be
  // judged.
  SLPubFun::GetObjsOfClass(ids, CQzAcBanJin::desc(), rebar);
  CIdMap batch;
  CGraphGJOpExport::GetBanOnBanJin(rebar, batch);
  UnderRebar under;
  // Turns the batch into a lookup by rebar id; the lists are held through their pointers, not
  // copied.
  for (int i = 0; i < batch.GetSize(); ++i) under.emplace(batch.GetKeyAt(i), batch.GetValueAt(i));
  for (const AcDbObjectId& id : ids) {
    CString message;
    if (!HasHost(id, message, &under)) out.Add(EntityFinding(floorId, id, kType, message));
  }
}

int CEntRelativeCheacker::HasHost(const AcDbObjectId& id, CString& message, const UnderRebar* under) {
  AcDbObjectId host;
  bool rebar = false;
  const AcRxClass* cls = nullptr;
  {
    // The block closes the entity before the host and geometry queries below. The class pointer
    // stays usable after that, since it belongs to the class and not to the entity.
    TQzAcDbOpenAcTion<CQzAcEntity> ent(id);
    if (!ent) return 1;
    ent->GetHostObjId(host);
    cls = ent->isA();
    rebar = ent->isKindOf(CQzAcBanJin::desc());
  }
  if (cls->isDerivedFrom(CQzAcGuoLiang::desc())) {
    if (HostIsOneOf(host, {CQzAcDwhEnt::desc(), CQzAcPc_Diff::desc()})) return 1;
    message = L"缺少附属的门窗";
    return 0;
  }
  if (cls->isDerivedFrom(CQzAcDwhEnt::desc())) {
    if (HostIsOneOf(host, {CQzAcWall::desc()})) return 1;
    message = L"缺少附属的墙";
    return 0;
  }
  if (cls->isDerivedFrom(CQzAcWallDerocate::desc())) {
    // Three host classes are accepted here, so a layer attached to another insulation layer is
    // fine, though the message speaks of a wall.
    if (HostIsOneOf(host, {CQzAcWall::desc(), CQzAcPole::desc(), CQzAcBwc::desc()})) return 1;
    message = L"缺少附属的墙";
    return 0;
  }
  if (cls->isDerivedFrom(CQzAcBwc::desc())) {
    if (HostIsOneOf(host, {CQzAcWall::desc(), CQzAcPole::desc()})) return 1;
    message = L"缺少附属的墙";
    return 0;
  }
  if (rebar) {
    AcArray<AcDbObjectId> below, slabs, rafts;
    // Without a batch the iterator is a mere placeholder; the next test checks under first and so
    // never reads it.
    const auto known = under ? under->find(id) : UnderRebar::const_iterator();
    // A null list in the batch counts as no answer and leads to the single query, while an empty
    // list is taken as the answer that nothing lies below.
    if (under && known != under->end() && known->second)
      below = *known->second;
    else
      CGraphGJOpExport::GetBanOnBanJin(id, below);
    SLPubFun::GetObjsOfClass(below, CQzAcBan::desc(), slabs);
    SLPubFun::GetObjsOfClass(below, CQzAcMtjc::desc(), rafts);
    // One slab or one raft is enough.
    if (slabs.length() > 0 || rafts.length() > 0) return 1;
    message = L"缺少附属的板/筏板";
    return 0;
  }
  return 1;
}

}  // namespace CheckEntAttr
