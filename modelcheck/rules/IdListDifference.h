// Removing one list of entity ids from another: every id of the first list
// that the second holds goes, the others keep their order. One pass with a
// hashed set, so that a floor's groups cost their length, not its square.
#pragma once
#include <unordered_set>

#include "platform/acad/db/object_id.h"
#include "platform/collections/acarray.h"

void RemoveIdsFrom(AcArray<AcDbObjectId>& from, const AcArray<AcDbObjectId>& removed);
void RemoveIdsFrom(AcArray<AcDbObjectId>& from, const std::unordered_set<AcDbObjectId>& removed);
