// Putting what the host's drawing commands make into the current drawing's
// model space. Each new entity gets the drawing's next handle, which is
// printed ("已创建直线 33"), so that a script can pick what it drew.
#pragma once
#include <memory>
#include <string>

#include "platform/acad/db/database.h"
#include "platform/acad/db/entity.h"

namespace qzhost {

// The current drawing's database; null, with "没有打开的图纸。" printed,
// when no drawing is open.
AcDbDatabase* CurrentDrawingOrSay();

// Appends the entity and prints its kind and handle. False (with a note)
// when the drawing refused it; the entity is then freed.
bool AppendAndShowHandle(AcDbDatabase* db, std::unique_ptr<AcDbEntity> entity, const std::wstring& kind);

}  // namespace qzhost
