// Handle and id conversions. Handles travel as upper-case hexadecimal text
// ("2A"); several handles are joined by the callers.
#pragma once
#include "platform/acad/db/database.h"
#include "platform/acad/db/extents.h"
#include "platform/acad/db/handle.h"
#include "platform/text/cstring.h"

namespace QzFun::cad {

// The id's handle; the null handle for a null id.
AcDbHandle Id2Handle(const AcDbObjectId& id);
bool Id2Handle(const AcDbObjectId& id, AcDbHandle& handle);
CString Handle2Str(const AcDbHandle& handle);
// Text that is not a handle gives the null handle.
AcDbHandle Str2Handle(const CString& text);
bool Str2Handle(const CString& text, AcDbHandle& handle);
// The live object of a handle in db (the working database when null):
// false for the null handle, an unknown handle, or an erased object.
bool Handle2Id(const AcDbHandle& handle, AcDbObjectId& id, AcDbDatabase* db = nullptr);

// Zooms the host's view to the box: its centre becomes VIEWCTR and its
// height VIEWSIZE; false (the view kept) for a box that is not valid.
bool CADZoom_Extents(const AcDbExtents& extents);
}  // namespace QzFun::cad
