#include "modelcheck/engine/CheckAttr.h"

#include <vector>

#include "modelcheck/engine/CheckContext.h"
#include "suite/qzarxcore/QzFunCad.h"
#include "suite/qzlogic/SLPubFun.h"

namespace CheckEntAttr {

void CCheckAttr::FilterIds(int checkType, AcArray<AcDbObjectId>& ids) const {
  if (context == nullptr) return;
  // Visited from the last to the first; the kept ids are gathered in one
  // pass so that a long list is not shifted once per removal.
  std::vector<AcDbObjectId> kept;
  kept.reserve(static_cast<std::size_t>(ids.length()));
  for (int i = ids.length() - 1; i >= 0; --i) {
    const AcDbHandle handle = QzFun::cad::Id2Handle(ids[i]);
    int comId = -1;
    SLPubFun::GetComIdFromObjId(ids[i], comId);
    if (context->IsEntInScope(comId, handle, checkType)) kept.push_back(ids[i]);
  }
  ids.removeAll();
  for (auto it = kept.rbegin(); it != kept.rend(); ++it) ids.append(*it);
}

}  // namespace CheckEntAttr
