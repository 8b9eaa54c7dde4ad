/*
 * Two rules over one walk: each beam span with a stirrup text has its spacings parsed, and the
 * rule's lambda turns them into a message or an empty text. The small rule judges the smaller
 * spacing and the large rule the larger, so one span can be reported by both.
 */
#include "modelcheck/detailing/LiangKJ_JJ.h"

#include "modelcheck/rules/LiangKuaBorders.h"
#include "modelcheck/detailing/LiangKuaSpans.h"
#include "suite/qzprojdb/CSLComponentManager.h"

namespace CheckEntAttr {

namespace {

// Each span with a stirrup text, its spacings parsed: judge(first, second)
// gives the message of a finding or an empty text.
template <class Judge>
void WalkSpans(const CCheckAttr& rule, int type, int floorId, AcDbDatabase* db, CheckFindingList& out, Judge judge) {
  // The walk does the scope and type filtering, so the rule object and its check type are handed
  // on to it.
  modelcheck::ForEachSpanBeam(rule, type, db, [&](const modelcheck::SpanBeam& beam) {
    CArray<CGeBorder> borders;
    GetLiangKuaBorders(beam.id, borders);
    CStringArray texts;
    modelcheck::GetLiangKuaStirrupTexts(beam.id, texts);
    for (int i = 0; i < borders.GetSize() && i < texts.GetSize(); ++i) {
      if (texts[i].IsEmpty()) continue;
      // Both start at 0 for every span because the parser leaves untouched what the notation does
      // not give. A notation it gets nothing from is then judged as 0, which neither rule reports.
      int first = 0, second = 0;
      modelcheck::ParseStirrupSpacing(texts[i], first, second);
      const CString message = judge(beam.comId, i, first, second);
      // The name is in the message only, as these two rules give it.
      if (!message.IsEmpty()) out.Add(modelcheck::SpanFinding(floorId, beam, CString(), message));
    }
  });
}

}  // namespace

void CLiangKJ_JJ_Small::CheckFloor(int floorId, AcDbDatabase* floorDb, CheckFindingList& out) {
  WalkSpans(*this, 123, floorId, floorDb, out, [](int comId, int i, int first, int second) {
    CString message;
    // "A8@100/40(2)" parses to 100 and 40; 40 is judged, is below 50 and is reported as too dense.
    if (TooDense(JudgedSpacing(first, second)))
      message.Format(L"%s箍筋第%d跨间距过密", CSLComponentManager::Instance()->GetComName(comId), i + 1);
    return message;
  });
}

void CLiangKJ_JJ_Large::CheckFloor(int floorId, AcDbDatabase* floorDb, CheckFindingList& out) {
  WalkSpans(*this, 124, floorId, floorDb, out, [](int comId, int i, int first, int second) {
    CString message;
    // "A8@100/450(2)" parses to 100 and 450 and is reported for the 450; a spacing of exactly 400
    // passes.
    if (TooWide(JudgedSpacing(first, second)))
      message.Format(L"%s箍筋第%d跨间距过大", CSLComponentManager::Instance()->GetComName(comId), i + 1);
    return message;
  });
}

CCheckAttr* MakeCLiangKJ_JJ_Small() { return new CLiangKJ_JJ_Small; }
CCheckAttr* MakeCLiangKJ_JJ_Large() { return new CLiangKJ_JJ_Large; }

}  // namespace CheckEntAttr
