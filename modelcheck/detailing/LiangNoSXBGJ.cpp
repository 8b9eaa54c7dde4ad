/*
 * Reports beam spans that lack top or bottom bars. Per beam, the span fields are combined with the
 * beam-wide through bars into two lists of span indexes, one for missing top and one for missing
 * bottom bars. CheckFloor then goes through the span borders and writes a finding for each index
 * it meets in those lists.
 */
#include "modelcheck/detailing/LiangNoSXBGJ.h"

#include "modelcheck/rules/LiangKuaBorders.h"
#include "modelcheck/detailing/LiangKuaSpans.h"
#include "suite/qzarxcore/CQzAcDbOpenAction.h"
#include "suite/qzbeammodel/LiangParam.h"
#include "suite/qzentities/CQzAcLiangZZ.h"
#include "suite/qzprojdb/CComponentsContainer.h"
#include "suite/qzprojdb/CSLComponentManager.h"

namespace CheckEntAttr {

// A side counts as missing only when its through bars and its span fields are all empty; one
// filled field among left, mid and right is enough. Take both through texts and the bottom field
// empty with left filled: an ordinary beam gives (false, true), a foundation beam (true, false).
// Only the span fields change sides, the through bars do not.
std::pair<bool, bool> CLiangNoSXBGJ::Missing(bool foundation, const CString& topThrough, const CString& bottomThrough,
                                            const CString& left, const CString& mid, const CString& right,
                                            const CString& bottom) {
  const bool supports = mid.IsEmpty() && right.IsEmpty() && left.IsEmpty();
  if (!foundation) return {topThrough.IsEmpty() && supports, bottomThrough.IsEmpty() && bottom.IsEmpty()};
  // A foundation beam: the support and mid-span fields hold its bottom bars.
  return {topThrough.IsEmpty() && bottom.IsEmpty(), bottomThrough.IsEmpty() && supports};
}

// The lists are appended to, not cleared, so the caller passes them in empty. A beam that does not
// open adds nothing and therefore gets no finding.
void CLiangNoSXBGJ::GetSpansWithoutBars(const AcDbObjectId& beam, int isFoundationBeam, CUIntArray& noTop,
                                        CUIntArray& noBottom) {
  TQzAcDbOpenAcTion<CQzAcLiangZZ> zz(beam);
  if (!zz) return;
  CString top, bottom;
  // The through bars belong to the whole beam, so they are read once and serve every span.
  CComponentsContainer::GetComAttribute(zz->GetComId(), LiangParam::strstcj, top);
  CComponentsContainer::GetComAttribute(zz->GetComId(), LiangParam::strxbtcj, bottom);
  using F = CQZLiangInputDataSet::CFieldInfo;
  for (int i = 0; i < zz->GetKuaCount(); ++i) {
    CString left, mid, right, low;
    const CQzAcLiangKua* span = zz->GetKua(i);
    span->GetValue(F::sbzzzgj, left);
    span->GetValue(F::sbkzgj, mid);
    span->GetValue(F::sbyzzgj, right);
    span->GetValue(F::xbgj, low);
    const auto [noTopBars, noBottomBars] = Missing(isFoundationBeam != 0, top, bottom, left, mid, right, low);
    if (noTopBars) noTop.Add(static_cast<UINT>(i));
    if (noBottomBars) noBottom.Add(static_cast<UINT>(i));
  }
}

void CLiangNoSXBGJ::CheckFloor(int floorId, AcDbDatabase* floorDb, CheckFindingList& out) {
  modelcheck::ForEachSpanBeam(*this, 125, floorDb, [&](const modelcheck::SpanBeam& beam) {
    CArray<CGeBorder> borders;
    GetLiangKuaBorders(beam.id, borders);
    CUIntArray noTop, noBottom;
    // Type 104 is the foundation beam, for which the span fields are read the other way up.
    GetSpansWithoutBars(beam.id, beam.comType == 104, noTop, noBottom);
    const CString name = CSLComponentManager::Instance()->GetComName(beam.comId);
    // Findings come out span by span, top before bottom, and a span lacking both gets two. An
    // index with no matching border is never reported.
    for (int i = 0; i < borders.GetSize(); ++i) {
      for (int k = 0; k < noTop.GetSize(); ++k)
        if (static_cast<int>(noTop[k]) == i) {
          CString message;
          // Indexes count from 0 but the message counts spans from 1.
          message.Format(L"%s第%d跨无上部钢筋", name, i + 1);
          out.Add(modelcheck::SpanFinding(floorId, beam, name, message));
        }
      for (int k = 0; k < noBottom.GetSize(); ++k)
        if (static_cast<int>(noBottom[k]) == i) {
          CString message;
          message.Format(L"%s第%d跨无下部钢筋", name, i + 1);
          out.Add(modelcheck::SpanFinding(floorId, beam, name, message));
        }
    }
  });
}

CCheckAttr* MakeCLiangNoSXBGJ() { return new CLiangNoSXBGJ; }

}  // namespace CheckEntAttr
