#include "suite/qzarxcore/sel/ArxDbgSelSet.h"

#include "platform/acad/ed/adscodes.h"
#include "platform/acad/ed/selection.h"

namespace QzFun::cad {

const ACHAR* const ArxDbgSelSet::kDefaultPrompt = L"\n选择对象: ";

ArxDbgSelSet::SelSetStatus ArxDbgSelSet::userSelect(const resbuf* filter) { return userSelect(nullptr, filter); }

ArxDbgSelSet::SelSetStatus ArxDbgSelSet::userSelect(const ACHAR* prompt, const resbuf* filter) {
  ids_.removeAll();
  if (filter != nullptr) return status_ = kRejected;
  AcDbObjectIdArray picked;
  const int rc = qzplat::SelectEntities(prompt ? prompt : kDefaultPrompt, picked);
  if (rc == RTCAN) return status_ = kCanceled;
  if (rc != RTNORM || picked.isEmpty()) return status_ = kNone;
  ids_ = picked;
  return status_ = kSelected;
}

}  // namespace QzFun::cad
