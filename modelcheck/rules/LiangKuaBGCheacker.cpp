/*
 * Compares the heights of a beam's drawn pieces at each joint between neighbouring spans.
 * CheckFloor takes the joint points and directions from the span segments, but the heights from
 * the exported pieces, so pieces have to be matched to spans at every joint.
 * PickSegmentInDirection does this once looking back into the span that ends and once looking on
 * into the next. RangeAt then reads both height ranges, and ranges that stay apart add to the
 * beam's single message.
 */
#include "modelcheck/rules/LiangKuaBGCheacker.h"

#include <utility>
#include <vector>

#include "modelcheck/rules/EntityFinding.h"
#include "modelcheck/rules/LiangKuaBorders.h"
#include "suite/qzbeammodel/CLiangExport.h"
#include "suite/qzcadcore/QzGeFun.h"
#include "suite/qzcadcore/QzcommonGeom.h"
#include "suite/qzentities/CQzAcLiangZZ.h"
#include "suite/qzlogic/BGOpr.h"
#include "suite/qzlogic/CGeLineOpr.h"
#include "suite/qzlogic/SLPubFun.h"
#include "suite/qzshared/text/qzcommon_text.h"

namespace CheckEntAttr {

namespace {

constexpr int kType = 110;
constexpr double kJointRadius = 50.0;
constexpr double kDirectionTolerance = 0.17453292519943295;

// Bottom and top of a piece at the point; false when they cannot be read.
bool RangeAt(const AcDbObjectId& piece, const AcGePoint3d& point, double& bottom, double& top) {
  bottom = top = 0.0;
  // The bottom is asked for only after the top was read, so on false a zero may simply be the
  // starting value and the caller must drop both heights.
  return BGOpr::GetDingBGAtPoint(piece, point, top, 0) && BGOpr::GetDiBGAtPoint(piece, point, bottom, 0);
}

}  // namespace

CCheckAttr* MakeLiangKuaBGCheacker() { return new CLiangKuaBGCheacker; }

int CLiangKuaBGCheacker::GetSpanBorders(const AcDbObjectId& beam, CArray<CGeBorder>& borders) {
  return GetLiangKuaBorders(beam, borders);
}

AcDbObjectId CLiangKuaBGCheacker::PickSegmentInDirection(const AcArray<AcDbObjectId>& candidates,
                                                         const AcGePoint3d& point, const AcGeVector3d& direction) {
  if (candidates.length() == 0) return AcDbObjectId::kNull;
  std::vector<std::pair<AcDbObjectId, double>> kept;
  for (const AcDbObjectId& id : candidates) {
    const CGeBorder line = CGeLineOpr::Instance()->CreateBorder(id);
    const AcGeVector3d tangent = line.GetTanVct(point);
    const double distance = QzGeFun::GetProjectionDist(point, direction, line.GetPointLCent());
    // Only pieces whose tangent at the joint lies within ten degrees (pi / 18) of the wanted
    // direction compete on distance.
    if (qzcommon::IsSameDirc(tangent, direction, kDirectionTolerance)) kept.emplace_back(id, distance);
  }
  if (kept.empty()) return candidates[0];
  // A stable exchange sort by distance, ascending: the last reaches farthest.
  for (std::size_t i = 0; i < kept.size(); ++i)
    for (std::size_t j = 0; j + 1 < kept.size() - i; ++j)
      if (kept[j].second > kept[j + 1].second) std::swap(kept[j], kept[j + 1]);
  // The strict comparison above keeps equal distances in candidate order, so the later one wins a
  // tie: 5, 9, 9 returns the second 9.
  return kept.back().first;
}

void CLiangKuaBGCheacker::CheckFloor(int floorId, AcDbDatabase* floorDb, CheckFindingList& out) {
  AcArray<AcDbObjectId> beams;
  SLPubFun::GetObjsOfKey(floorDb, CQzAcLiangZZ::desc(), beams);
  FilterIds(kType, beams);
  for (const AcDbObjectId& beam : beams) {
    int comId = -1;
    // Only the success of this lookup matters: a beam without a readable component id is skipped,
    // and the id is not used again.
    if (!SLPubFun::GetComIdFromObjId(beam, comId)) continue;
    AcArray<AcDbObjectId> pieces;
    CLiangExport::GetLiang(beam, pieces);
    CArray<CGeBorder> spans;
    GetSpanBorders(beam, spans);
    CString message;
    bool detached = false;
    for (int i = 0; i + 1 < spans.GetSize(); ++i) {
      const AcGePoint3d point = spans[i].GetPointEnd();
      AcArray<AcDbObjectId> near;
      SLPubFun::GetObjInByPoint(point, kJointRadius, pieces, near);
      // With fewer than two pieces near the joint there is no pair to compare.
      if (near.length() <= 1) continue;
      const AcDbObjectId a = PickSegmentInDirection(near, point, -spans[i].GetVectorEnd());
      const AcDbObjectId b = PickSegmentInDirection(near, point, spans[i + 1].GetVectorBegin());
      // One piece serving both sides cannot be apart from itself.
      if (a == b) continue;
      double ba = 0, ta = 0, bb = 0, tb = 0;
      // A joint whose heights cannot be read is not judged.
      if (!RangeAt(a, point, ba, ta) || !RangeAt(b, point, bb, tb)) continue;
      // Ranges 0 to 500 and 700 to 1200 do not meet, so that joint goes into the message.
      if (qzcommon::IsRangeInsect(ba, ta, bb, tb, 0, 1.0)) continue;
      detached = true;
      // Spans are numbered from 1 in the text: the joint at i = 0 names spans 1 and 2. Further
      // joints are appended to the same text.
      message += L"第" + qzcommon::CStr(i + 1) + L"跨 " + L"与" + L" 第" + qzcommon::CStr(i + 2) + L"跨 " + L"存在脱离现象";
    }
    if (detached) out.Add(EntityFinding(floorId, beam, kType, message));
  }
}

}  // namespace CheckEntAttr
