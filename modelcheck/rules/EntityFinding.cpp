/*
 * Fills a finding from the entity first, then sets check type and message.
 */
#include "modelcheck/rules/EntityFinding.h"

ComIdErrorInfo EntityFinding(int floorId, const AcDbObjectId& id, int checkType, const CString& message) {
  ComIdErrorInfo f;
  f.SetFromEntity(floorId, id);
  f.checkType = checkType;
  f.message = message;
  return f;
}
