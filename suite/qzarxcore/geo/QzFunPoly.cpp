#include "suite/qzarxcore/geo/QzFunPoly.h"

#include "suite/qzarxcore/CQzAcDbOpenAction.h"
#include "suite/qzentities/CQzAcEntity.h"

namespace QzFun {

int GetPoly(const AcDbObjectId& id, AcDbPolyline& outline) {
  outline.reset(false, 0);
  TQzAcDbOpenAcTion<CQzAcEntity> component(id, AcDb::kForRead);
  if (!component) return 0;
  if (component->GetBound(outline) && outline.numVerts() > 0) return 1;
  outline.reset(false, 0);
  return 0;
}

}  // namespace QzFun
