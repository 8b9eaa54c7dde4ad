/*
 * Compares the number of spans written in a beam's label with the number of span borders found for
 * it, and reports the beam when they differ. The component's name is fetched first, since it is
 * needed both to strip the label and to fill in the finding.
 */
#include "modelcheck/detailing/LiangKuaNumError.h"

#include "modelcheck/rules/LiangKuaBorders.h"
#include "modelcheck/detailing/LiangKuaSpans.h"
#include "platform/text/crt.h"
#include "suite/qzarxcore/CQzAcDbOpenAction.h"
#include "suite/qzentities/CQzAcLiangZZ.h"
#include "suite/qzprojdb/CSLComponentManager.h"

namespace CheckEntAttr {

void CLiangKuaNumError::GetBeamEntityName(const AcDbObjectId& beam, CString& name) {
  TQzAcDbOpenAcTion<CQzAcLiangZZ> zz(beam);
  if (zz) name = zz->GetName();
}

// For the label "KL1(3A)" and the name "KL1", "(3A)" remains, the inner text is "3A", and 3 + 1
// gives 4. The label is taken by value, so stripping it does not change the caller's text.
int CLiangKuaNumError::StatedSpanCount(CString label, const CString& name) {
  // Replace does nothing for an empty name: no endless search for it.
  if (!name.IsEmpty()) label.Replace(name.GetString(), L"");
  // The name has to be gone by now, as it may hold parentheses itself: "KL(1)(3)" with the name
  // "KL(1)" must give 3, not 1.
  const int p = label.Find(L'('), q = label.Find(L')');
  // With no parentheses p and q are both -1, the length is negative, and the empty text converts
  // to 0.
  const CString inner = q - p - 1 > 0 ? label.Mid(p + 1, q - p - 1) : CString();
  const int a = inner.Find(L'A');
  if (a >= 0) return _wtoi(inner.Left(a)) + 1;
  const int b = inner.Find(L'B');
  if (b >= 0) return _wtoi(inner.Left(b)) + 2;
  return _wtoi(inner);
}

void CLiangKuaNumError::CheckFloor(int floorId, AcDbDatabase* floorDb, CheckFindingList& out) {
  modelcheck::ForEachSpanBeam(*this, 126, floorDb, [&](const modelcheck::SpanBeam& beam) {
    const CString name = CSLComponentManager::Instance()->GetComName(beam.comId);
    CArray<CGeBorder> borders;
    GetLiangKuaBorders(beam.id, borders);
    CString label;
    GetBeamEntityName(beam.id, label);
    // When the beam does not open the label stays empty and states 0 spans.
    if (StatedSpanCount(label, name) == borders.GetSize()) return;
    CString message;
    message.Format(L"%s跨数与实际不符", name);
    out.Add(modelcheck::SpanFinding(floorId, beam, name, message));
  });
}

CCheckAttr* MakeCLiangKuaNumError() { return new CLiangKuaNumError; }

}  // namespace CheckEntAttr
