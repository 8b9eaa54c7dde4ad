// Selection sets: the user picks drawing entities on the command line and
// the set keeps their ids in the order picked.
#pragma once
#include "platform/acad/db/object_id.h"
#include "platform/acad/db/adesk.h"

struct resbuf;

namespace QzFun::cad {

class ArxDbgSelSet {
 public:
  enum SelSetStatus { kSelected = 0, kNone = 1, kCanceled = 2, kRejected = 3 };

  // The prompt of a selection without one of its own.
  static const ACHAR* const kDefaultPrompt;

  // Asks for entities of the working drawing. kNone when the user selected
  // nothing, kCanceled when they cancelled; kRejected for a filter, which
  // this host's selection does not take. The set holds the ids only after
  // kSelected.
  SelSetStatus userSelect(const resbuf* filter = nullptr);
  SelSetStatus userSelect(const ACHAR* prompt, const resbuf* filter);
  SelSetStatus lastStatus() const { return status_; }

  int length() const { return ids_.length(); }
  void asArray(AcDbObjectIdArray& ids) const { ids = ids_; }
  const AcDbObjectIdArray& ids() const { return ids_; }
  void clear() { ids_.removeAll(); status_ = kNone; }

 private:
  AcDbObjectIdArray ids_;
  SelSetStatus status_ = kNone;
};

}  // namespace QzFun::cad
