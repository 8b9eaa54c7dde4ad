#include "platform/acad/ed/viewports.h"

#include "platform/acad/db/database.h"
#include "platform/acad/db/host_services.h"
#include "platform/acad/db/open_object.h"
#include "platform/acad/db/viewport_table.h"
#include "platform/acad/ed/adscodes.h"
#include "platform/acad/ed/system_variables.h"

int acedVports2VportTableRecords() {
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  if (!db) return RTERROR;
  resbuf centre{}, size{}, dir{};
  if (acedGetVar(L"VIEWCTR", &centre) != RTNORM || acedGetVar(L"VIEWSIZE", &size) != RTNORM ||
      acedGetVar(L"VIEWDIR", &dir) != RTNORM)
    return RTERROR;
  AcDbViewportTable* table = nullptr;
  if (db->getViewportTable(table, AcDb::kForRead) != Acad::eOk) return RTERROR;
  AcDbViewportTableRecord* active = nullptr;
  const Acad::ErrorStatus es = table->getAt(ACDB_ACTIVE_VIEWPORT, active, AcDb::kForWrite);
  table->close();
  if (es != Acad::eOk) return RTERROR;
  const double height = size.resval.rreal;
  const double ratio = active->height() > 0 ? active->width() / active->height() : 1.0;
  active->setCenterPoint(AcGePoint2d(centre.resval.rpoint[0], centre.resval.rpoint[1]));
  active->setTarget(AcGePoint3d(centre.resval.rpoint[0], centre.resval.rpoint[1], centre.resval.rpoint[2]));
  active->setHeight(height);
  active->setWidth(height * ratio);
  active->setViewDirection(AcGeVector3d(dir.resval.rpoint[0], dir.resval.rpoint[1], dir.resval.rpoint[2]));
  active->close();
  return RTNORM;
}
