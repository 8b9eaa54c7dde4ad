// What the beam span rules (123 to 126) share: the walk over the floor's
// beams in scope, the spans' stirrup texts and the parser of a stirrup
// notation's spacings.
#pragma once
#include <functional>

#include "modelcheck/engine/CheckAttr.h"
#include "platform/acad/db/handle.h"
#include "platform/collections/afxtempl.h"

namespace modelcheck {

// The spacings of a stirrup notation ("A8@100/200(2)", "A10-100(4)/A8-200(2)",
// "A8-150(2)"; a hyphen stands for "@"). first and second keep the
// caller's values where the notation gives none; a notation of no or more
// than two "@" (one in the first place does not count) gives none.
void ParseStirrupSpacing(CString text, int& first, int& second);

// Every span's stirrup text: the span's own "kj", else the beam's "kj".
void GetLiangKuaStirrupTexts(const AcDbObjectId& beam, CStringArray& texts);

// One beam of the walk.
struct SpanBeam {
  AcDbObjectId id;
  int comId = 0;
  int comType = 0;
  AcDbHandle handle;
};

// Calls visit for each beam (CQzAcLiangZZ) of the drawing, in drawing
// order, that has a component id in scope for checkType (its finding will
// carry the beam's handle, so a re-check finds it again) and is of type
// 101, 102, 104, 107 or 113.
void ForEachSpanBeam(const CheckEntAttr::CCheckAttr& rule, int checkType, AcDbDatabase* floorDb,
                     const std::function<void(const SpanBeam&)>& visit);

// A finding of the span rules on the beam (name given only by 125, 126).
ComIdErrorInfo SpanFinding(int floorId, const SpanBeam& beam, const CString& name, const CString& message);

}  // namespace modelcheck
