/*
 * Reports beam spans with a high web and no side-bar text. For each beam it builds two lists in
 * span order, the centre segments and the side-bar texts, and pairs them by index. The segment's
 * centre picks the closest beam piece, and that piece is used with the slabs and rafts to get the
 * web height that is judged together with the text.
 */
#include "modelcheck/detailing/LiangFGNoYJ.h"

#include <vector>

#include "modelcheck/detailing/EntityFindings.h"
#include "suite/qzarxcore/CQzAcDbOpenAction.h"
#include "suite/qzbargraphics/CGraphGJOpExport.h"
#include "suite/qzbeammodel/CLiangExport.h"
#include "suite/qzbeammodel/LiangParam.h"
#include "suite/qzentities/Qzentities.h"
#include "suite/qzlogic/SLPubFun.h"
#include "suite/qzprojdb/CComponentsContainer.h"

namespace CheckEntAttr {

void CLiangFGNoYJ::GetSpanBorders(const AcDbObjectId& beam, CArray<CGeBorder>& borders) {
  TQzAcDbOpenAcTion<CQzAcLiangZZ> zz(beam);
  if (!zz) return;
  for (int i = 0; i < zz->GetKuaCount(); ++i) {
    const QzBulgeSegment s = zz->GetKua(i)->GetBorder();
    borders.Add(CGeBorder(s.p0, s.p1, s.bulge));
  }
}

// Must add exactly one text per span, even an empty one, because CheckFloor matches texts to
// borders by index.
void CLiangFGNoYJ::GetSpanSideBars(const AcDbObjectId& beam, CStringArray& texts) {
  TQzAcDbOpenAcTion<CQzAcLiangZZ> zz(beam);
  if (!zz) return;
  CString whole;
  CComponentsContainer::GetComAttribute(zz->GetComId(), LiangParam::strcmyj, whole);
  for (int i = 0; i < zz->GetKuaCount(); ++i) {
    CString own;
    zz->GetKua(i)->GetValue(CQZLiangInputDataSet::CFieldInfo::cmyj, own);
    // A text on the span wins over the beam's, so a span ends up without side bars only when both
    // are empty.
    texts.Add(own.IsEmpty() ? whole : own);
  }
}

void CLiangFGNoYJ::CheckFloor(int floorId, AcDbDatabase* floorDb, CheckFindingList& out) {
  AcArray<AcDbObjectId> beams;
  SLPubFun::GetObjsOfKey(floorDb, CQzAcLiangZZ::desc(), beams);
  FilterIds(117, beams);
  if (beams.isEmpty()) return;
  AcArray<AcDbObjectId> slabs, rafts;
  SLPubFun::GetObjsOfKey(floorDb, CQzAcBan::desc(), slabs);
  SLPubFun::GetObjsOfKey(floorDb, CQzAcMtjc::desc(), rafts);
  // A beam appears once per failing span: the spans are not told apart.
  std::vector<AcDbObjectId> offenders;
  for (const AcDbObjectId& beam : beams) {
    int comId = -1;
    if (!SLPubFun::GetComIdFromObjId(beam, comId)) continue;
    AcArray<AcDbObjectId> pieces;
    CLiangExport::GetLiang(beam, pieces);
    CArray<CGeBorder> borders;
    GetSpanBorders(beam, borders);
    CStringArray texts;
    GetSpanSideBars(beam, texts);
    // A beam that does not open leaves both lists empty and so yields no finding.
    for (int i = 0; i < borders.GetSize() && i < texts.GetSize(); ++i) {
      AcDbObjectId piece;
      // Without a closest piece there is no web height to judge, so the span is passed over
      // without a finding.
      if (!CLiangLogic::Instance()->GetClosestLiang(borders[i].GetPointLCent(), pieces, piece)) continue;
      // The limit itself counts: at the threshold of 450 a web of 450 without text offends, one of
      // 449 does not.
      if (SpanOffends(CGraphGJOpExport::GetHW(slabs, rafts, borders[i], piece), texts[i])) offenders.push_back(beam);
    }
  }
  AddEntityFindings(floorId, offenders, 117, L"没有设置腰筋", out);
}

CCheckAttr* MakeCLiangFGNoYJ() {
  auto* rule = new CLiangFGNoYJ;
  rule->threshold = 450.0;
  return rule;
}

}  // namespace CheckEntAttr
