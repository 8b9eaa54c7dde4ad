/*
 * Shared base of the beam span rules. ForEachSpanBeam picks the beams a rule may judge and passes
 * each to a callback, which fetches the stirrup texts, parses them or builds a finding as its rule
 * requires. The text list follows span order, so callers can match it by index with other per-span
 * lists.
 */
#include "modelcheck/detailing/LiangKuaSpans.h"

#include "modelcheck/engine/CheckContext.h"
#include "platform/text/crt.h"
#include "suite/qzarxcore/CQzAcDbOpenAction.h"
#include "suite/qzarxcore/QzFunCad.h"
#include "suite/qzbeammodel/LiangParam.h"
#include "suite/qzentities/CQzAcLiangZZ.h"
#include "suite/qzlogic/SLPubFun.h"
#include "suite/qzprojdb/CComponentsContainer.h"
#include "suite/qzprojdb/CSLComponentManager.h"

namespace modelcheck {

namespace {

// The text after x and before y; empty when nothing lies between.
CString Between(const CString& text, int x, int y) { return y - x - 1 > 0 ? text.Mid(x + 1, y - x - 1) : CString(); }
CString After(const CString& text, int x) { return text.Mid(x + 1); }

}  // namespace

// The count of "@" and the places of "/" and "(" choose the branch. _wtoi stops at the first
// character that is not a digit, and an empty piece gives 0.
void ParseStirrupSpacing(CString text, int& first, int& second) {
  // After this a hyphen and "@" count alike, so the branches below need only one separator.
  text.Replace(L'-', L'@');
  int n = 0;
  for (int i = 1; i < text.GetLength(); ++i)
    if (text.GetAt(i) == L'@') ++n;
  const int a1 = text.Find(L'@'), aL = text.ReverseFind(L'@');
  const int p1 = text.Find(L'('), pL = text.ReverseFind(L'(');
  const int s = text.Find(L'/');
  if (n == 2) {
    if (p1 < 0) {
      first = _wtoi(Between(text, a1, s));
      second = _wtoi(After(text, aL));
    } else if (p1 < s) {
      // "A10-100(4)/A8-200(2)" comes here: 100 stands before the first "(", 200 between the last
      // "@" and the last "(". With a single "(" before the slash, the second spacing runs to the
      // end of the text.
      first = _wtoi(Between(text, a1, p1));
      second = _wtoi(p1 == pL ? After(text, aL) : Between(text, aL, pL));
    } else {
      // "A10@100/A8@200(2)" has its only "(" after the slash, so the first spacing ends at the
      // slash and the second at the "(".
      first = _wtoi(Between(text, a1, s));
      second = _wtoi(Between(text, aL, p1));
    }
  } else if (n == 1) {
    if (s < 0) {
      // "A8@150(2)" gives first 150 and leaves second as the caller set it.
      first = _wtoi(p1 < 0 ? After(text, a1) : Between(text, a1, p1));
    } else {
      // "A8@100/200(2)" gives 100 and 200: one "@" serves both spacings.
      first = _wtoi(Between(text, a1, s));
      second = _wtoi(p1 >= 0 ? Between(text, s, p1) : After(text, s));
    }
  }
}

void GetLiangKuaStirrupTexts(const AcDbObjectId& beam, CStringArray& texts) {
  TQzAcDbOpenAcTion<CQzAcLiangZZ> zz(beam);
  if (!zz) return;
  CString whole;
  CComponentsContainer::GetComAttribute(zz->GetComId(), LiangParam::strkj, whole);
  for (int i = 0; i < zz->GetKuaCount(); ++i) {
    CString own;
    zz->GetKua(i)->GetValue(CQZLiangInputDataSet::CFieldInfo::kj, own);
    // An empty text is added too, so that index i stays span i.
    texts.Add(own.IsEmpty() ? whole : own);
  }
}

void ForEachSpanBeam(const CheckEntAttr::CCheckAttr& rule, int checkType, AcDbDatabase* floorDb,
                     const std::function<void(const SpanBeam&)>& visit) {
  AcArray<AcDbObjectId> beams;
  SLPubFun::GetObjsOfKey(floorDb, CQzAcLiangZZ::desc(), beams);
  for (const AcDbObjectId& id : beams) {
    SpanBeam beam;
    beam.id = id;
    if (!SLPubFun::GetComIdFromObjId(id, beam.comId)) continue;
    beam.handle = QzFun::cad::Id2Handle(id);
    // The handle is fetched before this test because the scope check takes it. A rule without a
    // context visits no beam at all.
    if (!rule.context || !rule.context->IsComInScope(beam.comId, checkType, beam.handle)) continue;
    beam.comType = CSLComponentManager::Instance()->GetComType(beam.comId);
    const int t = beam.comType;
    if (t != 101 && t != 102 && t != 104 && t != 107 && t != 113) continue;
    visit(beam);
  }
}

ComIdErrorInfo SpanFinding(int floorId, const SpanBeam& beam, const CString& name, const CString& message) {
  ComIdErrorInfo info;
  info.floorId = floorId;
  info.comId = beam.comId;
  info.comType = beam.comType;
  info.comName = name;
  info.handle = beam.handle;
  info.message = message;
  return info;
}

}  // namespace modelcheck
