// A drawing rule's finding on one entity: filled from the entity
// (ComIdErrorInfo::SetFromEntity), with its check type and message.
#pragma once
#include "modelcheck/engine/ComIdErrorInfo.h"
#include "platform/acad/db/object_id.h"

ComIdErrorInfo EntityFinding(int floorId, const AcDbObjectId& id, int checkType, const CString& message);
