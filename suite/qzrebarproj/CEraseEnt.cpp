#include "suite/qzrebarproj/CEraseEnt.h"

#include "suite/qzarxcore/QzClsCad.h"
#include "suite/qzarxcore/QzFunEnt.h"

CEraseEnt::~CEraseEnt() {
  try {
    EraseNow();
  } catch (...) {
    // A destructor that runs while an exception passes must not throw.
  }
}

namespace {

bool EraseOne(const AcDbObjectId& id) {
  if (id.isNull() || id.isErased()) return false;
  if (QzFun::ent::Erase(id)) return true;
  // A temporary entity on a locked layer must go all the same.
  QzCls::ent::CUnLockLayer unlocked(id.database());
  return QzFun::ent::Erase(id);
}

}  // namespace

int CEraseEnt::EraseNow() {
  int erased = 0;
  for (const AcDbObjectId& id : ids_)
    if (EraseOne(id)) ++erased;
  ids_.removeAll();
  return erased;
}
