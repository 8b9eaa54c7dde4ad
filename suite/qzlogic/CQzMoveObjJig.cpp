#include "suite/qzlogic/CQzMoveObjJig.h"

#include "platform/acad/ed/editor_input.h"

int CQzMoveObjJig::MoveObjDrag(AcGeVector3d& offset, const AcGePoint3d& base, const CString& prompt,
                               const AcDbObjectIdArray& ids, const AcDbObjectIdArray& others, AcGePoint3d& picked) {
  ads_point from{base.x, base.y, base.z};
  ads_point to{0, 0, 0};
  const int rc = acedGetPoint(from, prompt, to);
  if (rc != RTNORM) return rc;
  picked = AcGePoint3d(to[0], to[1], to[2]);
  offset = picked - base;
  return rc;
}
