#include "suite/qzarxcore/CQzAcDbOpenAction.h"
#include "suite/qzentities/Qzentities.h"
#include "suite/qzlogic/ComAct.h"

int ComAct::GetWidth(const AcDbObjectId& id, double& width) {
  CQzAcDbOpenAction open;
  if (open.OpenEntity(id) != Acad::eOk) return 0;
  const AcDbEntity* e = open.GetEntity();
  if (const CQzAcOneLineEnt* line = CQzAcOneLineEnt::cast(e)) {
    width = line->GetWidth();
    return 1;
  }
  if (const CQzAcMultiLineEnt* multi = CQzAcMultiLineEnt::cast(e)) {
    width = multi->GetWidth();
    return 1;
  }
  if (const CQzAcDotEnt* dot = CQzAcDotEnt::cast(e)) {
    width = dot->GetWidth();
    return 1;
  }
  return 0;
}
