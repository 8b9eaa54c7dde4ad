/*
 * Goes from the drawing entity to its component id and on to the stored attribute; a failed lookup
 * and a value of blanks both give 0.
 */
#include "suite/qzcolumnmodel/QzPole.h"

#include "suite/qzlogic/SLPubFun.h"
#include "suite/qzprojdb/CComponentsContainer.h"

namespace QzPole {

int IsHasZhuLx(const AcDbObjectId& column) {
  int comId = -1;
  if (!SLPubFun::GetComIdFromObjId(column, comId)) return 0;
  CString value;
  if (!CComponentsContainer::GetComAttribute(comId, kZhuLx, value)) return 0;
  value.Trim();
  return value.IsEmpty() ? 0 : 1;
}

}  // namespace QzPole
