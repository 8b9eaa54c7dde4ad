// Duplicate-component detection: components of one kind drawn twice, that
// overlap in plan and sit at the same height.
#include <cmath>
#include <memory>

#include "legality/Check.h"
#include "legality/GjBgCmp.h"
#include "platform/acad/db/host_services.h"
#include "suite/qzarxcore/CQzAcDbOpenAction.h"
#include "suite/qzbargraphics/CGraphGJOpExport.h"
#include "suite/qzbeammodel/CLiangExport.h"
#include "suite/qzmiscmodel/CModelScatterExport.h"
#include "suite/qzopeningmodel/CDWHExport.h"
#include "suite/qzwallmodel/WallExport.h"
#include "suite/qzentities/Qzentities.h"
#include "suite/qzlogic/BGOpr.h"
#include "suite/qzlogic/CGeLineOpr.h"
#include "suite/qzlogic/CGjOp.h"
#include "suite/qzlogic/CRegistOpSingle.h"
#include "suite/qzlogic/QzHandledIds.h"
#include "suite/qzlogic/QzModelSnapshot.h"
#include "suite/qzlogic/QzStackedRepeat.h"
#include "suite/qzprojdata/progress/CProgressDlg_Control.h"

namespace {

// Callers may pass no progress window; the checks then run without captions.
void Caption(CProgressDlg_Control* progress, const CString& text) {
  if (progress == nullptr) return;
  CProgressDlg_Control::CProgressInfo info;
  info.m_strCaption = text;
  progress->SetProgressInfo(info);
}

void Pair(ErrList& found, const AcDbObjectId& a, const AcDbObjectId& b) {
  SLPubFun::ErrorInfo e;
  e.ErrInfo = L"构件重复";
  e.ObjIds.append(a);
  e.ObjIds.append(b);
  found.push_back(e);
}

}  // namespace

// Shows the operator's name and makes the comparator for its kind. Ownership passes to the caller
// through cmp; if cmp is null, the comparator is freed on return. Kinds outside the switch give
// null. A null op returns before cmp is written, so the caller has to set its pointer to null
// beforehand.
void CCheck::BeginRepeatStep(CProgressDlg_Control* progress, CGjOp* op, CGjBgCmp** cmp) {
  if (op == nullptr) return;
  Caption(progress, CString(L"检测构件重复 ------") + op->GetName());
  std::unique_ptr<CGjBgCmp> made;
  switch (op->GetKind()) {
    case 1:
    case 76: made = std::make_unique<CPoleBgCmp>(); break;
    case 2: made = std::make_unique<CDotGjBgCmp>(); break;
    case 7:
    case 8:
    case 9:
    case 53:
    case 63:
    case 73: made = std::make_unique<CAraeGjBgCmp>(); break;
    default: break;
  }
  if (cmp != nullptr) *cmp = made.release();
}

// Reduces the entity's heights to one range, from its lowest bottom to its highest top. Bottoms 0
// and -300 with tops 3000 and 2800 give -300 to 3000, so a sloping entity is compared by its full
// extent. When the result is 0, bottom and top are left as they were.
int CCheck::GetLineBgRange(CGjOp* op, const AcDbObjectId& id, double& bottom, double& top) {
  // Operators of other types are turned away here, and so is a null op, for which the cast gives
  // null as well.
  if (dynamic_cast<CLineTypeOpBase*>(op) == nullptr) return 0;
  CLineEntBG bg;
  if (!bg.GetDataFrom(id)) return 0;
  std::vector<double> lo, hi;
  if (!bg.GetDiBG(lo) || !bg.GetDingBG(hi) || lo.empty() || hi.empty()) return 0;
  bottom = *std::min_element(lo.begin(), lo.end());
  top = *std::max_element(hi.begin(), hi.end());
  return 1;
}

// Filters by ValideOperate and leaves the search to FindLineRepeatOfValid, which makes no such
// test. Ids that were not fetched by the operator's own kind have to come in through here.
void CCheck::FindLineRepeat(CGjOp* op, const AcArray<AcDbObjectId>& ids, ErrList& found) {
  AcArray<AcDbObjectId> valid;
  for (const AcDbObjectId& id : ids)
    if (op->ValideOperate(id)) valid.append(id);
  FindLineRepeatOfValid(op, valid, found);
}

// GetObjIn proposes partners for each entity; a partner is a repeat if its line is parallel to the
// key's within the tolerances and the two height ranges intersect.
void CCheck::FindLineRepeatOfValid(CGjOp* op, const AcArray<AcDbObjectId>& valid, ErrList& found) {
  CIdMap map;
  SLPubFun::GetObjIn(valid, map, -1);
  QzHandledIds handled(map);
  for (int i = 0; i < map.GetSize(); ++i) {
    const AcDbObjectId key = map.GetKeyAt(i);
    // Marked before any of the early exits, so a pair is looked at from one side only: once A has
    // been the key, B no longer takes it as a partner.
    handled.Mark(key);
    const IdArrayPtr& partners = map.GetValueAt(i);
    if (!partners || partners->length() == 0) continue;
    const CGeBorder keyLine = CGeLineOpr::Instance()->CreateBorder(key);
    double kb = 0, kt = 0;
    // An unreadable key is passed over; the walk goes on for the others.
    if (!GetLineBgRange(op, key, kb, kt)) continue;
    for (const AcDbObjectId& p : *partners) {
      if (p == key || handled.Has(p)) continue;
      double pb = 0, pt = 0;
      if (!CGeLineOpr::IsParallel(CGeLineOpr::Instance()->CreateBorder(p), keyLine, 0.003, 10.0)) continue;
      if (!GetLineBgRange(op, p, pb, pt) || !CGeLineOpr::IsRangeInsect(kb, kt, pb, pt, 0, 10)) continue;
      Pair(found, key, p);
      // With A, B and C on one spot, walked in that order, A is paired with B and B with C, while
      // A with C is not listed.
      break;  // one finding per key
    }
  }
}

// The types run in step with the ids, index for index. Mode 1 drops types 307 and 309 of kind 0
// and type 502 of kind 3 before the search, so they can be neither key nor partner.
void CCheck::FindLineRepeatOfOp(CGjOp* op, ErrList& found, int rebarMode) {
  AcArray<AcDbObjectId> ids, kept;
  std::vector<int> types;
  SLPubFun::GetObjsOfKey(op->GetKind(), ids, types);
  for (int i = 0; i < ids.length(); ++i) {
    if (rebarMode == 1) {
      const int t = types[static_cast<std::size_t>(i)];
      if (op->GetKind() == 0 && (t == 307 || t == 309)) continue;
      if (op->GetKind() == 3 && t == 502) continue;
    }
    kept.append(ids[i]);
  }
  // The kind's own entities, which its operator accepts by definition.
  FindLineRepeatOfValid(op, kept, found);
}

// The operator of the first type serves the whole list, so types passed together have to share
// one. An empty list, or a first type without an operator, ends the search with no finding.
void CCheck::FindLineRepeatOfComTypes(const std::vector<int>& types, ErrList& found) {
  if (types.empty()) return;
  CGjOp* op = CRegistOpSingle::GetMeByComType(types.front());
  if (op == nullptr) return;
  AcArray<AcDbObjectId> ids;
  SLPubFun::GetObjsOfComtype(nullptr, types, ids);
  FindLineRepeat(op, ids, found);
}

void CCheck::CheckLineRepeat(CProgressDlg_Control* progress, const std::vector<int>& kinds, ErrList& found,
                             int rebarMode) {
  // A later operator's findings go before an earlier one's.
  std::vector<ErrList> lists;
  for (CGjOp* op : CRegistOpSingle::GetMe(kinds)) {
    BeginRepeatStep(progress, op, nullptr);
    lists.emplace_back();
    FindLineRepeatOfOp(op, lists.back(), rebarMode);
  }
  // If operators X and Y ran in that order and the caller's list already held Z, it ends up as Y,
  // X, Z. Each operator's own findings keep their order.
  ErrList front;
  for (auto it = lists.rbegin(); it != lists.rend(); ++it) front.insert(front.end(), it->begin(), it->end());
  found.insert(found.begin(), front.begin(), front.end());
}

// Like the line search, but a comparator decides. The key is loaded once and each partner is then
// held against it. A match does not end the loop, so three like entities A, B and C give the pairs
// AB, AC and BC. Without a comparator nothing is reported.
void CCheck::FindRepeatByBg(CGjOp* op, CGjBgCmp* cmp, ErrList& found, int rebarMode) {
  AcArray<AcDbObjectId> ids;
  std::vector<int> types;
  SLPubFun::GetObjsOfKey(op->GetKind(), ids, types);
  if (ids.length() == 0 || cmp == nullptr) return;
  std::vector<AcArray<AcDbObjectId>> groups(1);
  for (int i = 0; i < ids.length(); ++i) {
    const AcDbObjectId& id = ids[i];
    const int t = types[static_cast<std::size_t>(i)];
    // Mode 1 leaves the listed types out altogether. In other modes kind 2 is split in two, with
    // types 505, 506 and 513 in the second group; as each group gets its own search, a 505 is
    // never paired with an entity of the first group.
    if (rebarMode == 1) {
      if (t == 505 || t == 506 || t == 513 || t == 508 || t == 204) continue;
      groups[0].append(id);
    } else if (op->GetKind() == 2) {
      if (groups.size() < 2) groups.resize(2);
      groups[(t == 505 || t == 506 || t == 513) ? 1 : 0].append(id);
    } else {
      groups[0].append(id);
    }
  }
  cmp->SetContext(op);
  for (const AcArray<AcDbObjectId>& group : groups) {
    CIdMap map;
    SLPubFun::GetObjIn(group, map, -5);
    QzHandledIds handled(map);
    for (int i = 0; i < map.GetSize(); ++i) {
      const AcDbObjectId key = map.GetKeyAt(i);
      handled.Mark(key);
      const IdArrayPtr& partners = map.GetValueAt(i);
      if (!partners || partners->length() == 0) continue;
      cmp->LoadFirst(key);
      for (const AcDbObjectId& p : *partners) {
        // The key was marked above, so this also keeps it from being paired with itself.
        if (handled.Has(p)) continue;
        cmp->LoadSecond(p);
        if (cmp->IsSame()) Pair(found, key, p);
      }
    }
  }
}

namespace {
void ByBg(CCheck& check, CProgressDlg_Control* progress, const std::vector<int>& kinds, ErrList& found, int mode) {
  for (CGjOp* op : CRegistOpSingle::GetMe(kinds)) {
    // Starts as null because BeginRepeatStep can return without writing to it.
    CGjBgCmp* raw = nullptr;
    check.BeginRepeatStep(progress, op, &raw);
    // Takes over the comparator at once, so it is freed even if the search throws.
    std::unique_ptr<CGjBgCmp> cmp(raw);
    ErrList mine;
    check.FindRepeatByBg(op, cmp.get(), mine, mode);
    found.insert(found.end(), mine.begin(), mine.end());
  }
}
}  // namespace

void CCheck::CheckAreaRepeat(CProgressDlg_Control* progress, ErrList& found, int rebarMode) {
  ByBg(*this, progress, {7, 8, 9}, found, rebarMode);
}

// Kinds 1 and 76 are compared by CPoleBgCmp and kind 2 by CDotGjBgCmp, as chosen in
// BeginRepeatStep.
void CCheck::CheckDotRepeat(CProgressDlg_Control* progress, ErrList& found, int rebarMode) {
  ByBg(*this, progress, {1, 2, 76}, found, rebarMode);
}

// Runs the families one after another and hands over each one's findings before the next starts.
// Several families run in mode 0 only; mode 1 uses its own search for scattered components and
// adds three rebar checks at the end.
void CCheck::CheckRepeat(CProgressDlg_Control* progress, ErrList& found, int rebarMode) {
  // The families ask the drawing for their entities some twenty times, and
  // for their plans; it is walked once. Nothing here changes the drawing.
  const QzModelSnapshotScope snapshot(nullptr, true);
  // Each source gets an empty list, so it cannot see or reorder what earlier families found.
  auto source = [&](void (*f)(ErrList&)) {
    ErrList l;
    f(l);
    SLPubFun::AppendErrorInfo(found, l);
  };
  Caption(progress, L"检测构件重复 ------梁");
  source(&CLiangExport::GetRepeated_Liang);
  source(&CLiangExport::GetRepeated_LianLiang);

  Caption(progress, L"检测构件重复 ------柱、独基");
  {
    ErrList l;
    CheckDotRepeat(progress, l, rebarMode);
    SLPubFun::AppendErrorInfo(found, l);
  }

  Caption(progress, L"检测构件重复 ------板、满基、楼梯");
  source(&CBanExport::GetBanRepeated);
  if (rebarMode == 0) {
    source(&CBanExport::GetQBanRepeated);
    source(&CBanExport::GetGBanRepeated);
    source(&CBanExport::GetLXBanRepeated);
    source(&CBanExport::GetLTRepeated);
  }
  source(&CBanExport::GetMTJCRepeated);
  source(&CBanExport::GetDKWRepeated);

  Caption(progress, L"检测构件重复 ------墙、条基");
  {
    ErrList l;
    // Kind 79 is searched in mode 0 only.
    CheckLineRepeat(progress, rebarMode == 0 ? std::vector<int>{0, 79, 3} : std::vector<int>{0, 3}, l, rebarMode);
    SLPubFun::AppendErrorInfo(found, l);
    // Emptied because its findings are already handed over; without this the next append would add
    // them a second time.
    l.clear();
    WallExport::GetRFQRepeated(l);
    SLPubFun::AppendErrorInfo(found, l);
  }

  if (rebarMode == 0) {
    Caption(progress, L"检测构件重复 ------墙装饰、柱装饰、保温层");
    ErrList l;
    // Has to come first if its findings are to lead the list only by their own order: it inserts
    // at the front, while the searches by component type add at the end. Types 704 and 705 share a
    // call, so they are also compared with each other.
    CheckLineRepeat(progress, {6, 11}, l, rebarMode);
    FindLineRepeatOfComTypes({704, 705}, l);
    FindLineRepeatOfComTypes({703}, l);
    FindLineRepeatOfComTypes({706}, l);
    SLPubFun::AppendErrorInfo(found, l);
    Caption(progress, L"检测构件重复 ------屋面、天棚、楼地面");
    ErrList a;
    CheckAreaRepeat(progress, a, rebarMode);
    SLPubFun::AppendErrorInfo(found, a);
  }

  Caption(progress, L"检测构件重复 ------门窗洞、壁龛");
  source(&CDWHExport::GetDWHRepeated);
  Caption(progress, L"检测构件重复 ------门垛");
  source(&CDWHExport::GetMenDuoRepeated);
  if (rebarMode == 0) {
    Caption(progress, L"检测构件重复 ------老虎窗");
    source(&CDWHExport::GetTWinRepeated);
    Caption(progress, L"检测构件重复 ------窗台板");
    source(&CDWHExport::GetWinBanRepeated);
  }
  Caption(progress, L"检测构件重复 ------井坑、实体集水井");
  source(&CBanExport::GetSTJSJRepeated);
  source(&CBanExport::GetJKRepeated);
  Caption(progress, L"检测构件重复 ------零星构件");
  source(rebarMode == 1 ? &CModelScatterExport::GetSCOCRepeat_GJ : &CModelScatterExport::GetSCOCRepeat);
  if (rebarMode == 1) {
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    ErrList l;
    Caption(progress, L"检测构件重复 ------吊筋");
    CGraphGJOpExport::JudgeRepeat_DiaoJin(l, db);
    SLPubFun::AppendErrorInfo(found, l);
    l.clear();
    Caption(progress, L"检测构件重复 ------砌体加筋");
    CGraphGJOpExport::JudgeRepeat_Qtjj(l, db);
    SLPubFun::AppendErrorInfo(found, l);
    l.clear();
    Caption(progress, L"检测构件重复 ------钢筋(非板筋)");
    CheckDirRepeat(progress, l);
    SLPubFun::AppendErrorInfo(found, l);
  }
}

// Reports partners whose X directions are parallel; unlike the line search, it reads no heights.
void CCheck::FindDirRepeat(CGjOp* op, ErrList& found) {
  AcArray<AcDbObjectId> ids;
  SLPubFun::GetObjsOfKey(op->GetKind(), ids);
  CIdMap map;
  SLPubFun::GetObjIn(ids, map, 0);
  QzHandledIds handled(map);
  for (int i = 0; i < map.GetSize(); ++i) {
    const AcDbObjectId key = map.GetKeyAt(i);
    handled.Mark(key);
    const IdArrayPtr& partners = map.GetValueAt(i);
    if (!partners) continue;
    // The direction is copied out so that the key is closed again before its partners are opened.
    AcGeVector3d kx;
    {
      TQzAcDbOpenAcTion<CQzAcDotEnt> k(key, AcDb::kForRead, false, ".\\Check", __LINE__);
      if (!k) continue;
      kx = k->GetVctX();
    }
    for (const AcDbObjectId& p : *partners) {
      if (handled.Has(p)) continue;
      TQzAcDbOpenAcTion<CQzAcDotEnt> other(p, AcDb::kForRead, false, ".\\Check", __LINE__);
      if (!other) continue;  // a pair that cannot be opened is not reported
      // The angle is 5 degrees in radians, and its sine, about 0.087, is the tolerance for the
      // vectors: directions 3 degrees apart match, 10 degrees apart do not. Opposite directions
      // count as parallel too.
      if (kx.isParallelTo(other->GetVctX(), AcGeTol(1e-10, std::sin(0.08726646259971647)))) Pair(found, key, p);
    }
  }
}

// Asks for no comparator, since FindDirRepeat compares the directions itself.
void CCheck::CheckDirRepeat(CProgressDlg_Control* progress, ErrList& found) {
  for (CGjOp* op : CRegistOpSingle::GetMe({63, 72, 62})) {
    BeginRepeatStep(progress, op, nullptr);
    FindDirRepeat(op, found);
  }
}
