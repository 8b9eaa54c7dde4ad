// The spans of a beam as the drawing rules read them: one reader for the
// span joints (110) and the span rules (123 to 126).
#pragma once
#include "platform/acad/db/object_id.h"
#include "platform/collections/afxtempl.h"
#include "suite/qzcadcore/CGeBorder.h"

// Appends the centre segment of every span of the beam (a CQzAcLiangZZ
// opened for read), in span order; the number appended is the beam's number
// of drawn spans. An id that does not open as a beam appends nothing.
int GetLiangKuaBorders(const AcDbObjectId& beam, CArray<CGeBorder>& borders);
