#include "suite/qzrebarproj/CQzDrag.h"

#include "platform/acad/ed/editor_input.h"

int CQzDrag::DbObjDragGen(const AcDbObjectIdArray& ids, const AcGePoint3d& base, int flag, AcGePoint3d& picked) {
  ads_point from{base.x, base.y, base.z};
  ads_point to{0, 0, 0};
  const int rc = acedGetPoint(from, kPrompt, to);
  if (rc == RTNORM) picked = AcGePoint3d(to[0], to[1], to[2]);
  return rc;
}
