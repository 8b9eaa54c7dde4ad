// The logic kernel's component selection: the user picks in the current
// drawing and the selection keeps the entities that one of its operators
// owns, in the order picked, each once.
#pragma once
#include <vector>

#include "platform/acad/db/object_id.h"
#include "suite/qzlogic/CGjOp.h"

class CGjSelBase {
 public:
  void SetGjOp(const std::vector<CGjOp*>& ops) { ops_ = ops; }
  // 1: only the entities of the first picked entity's operator (one
  // component kind) are kept.
  void SetOnlyForOneGj(int flag) { onlyOne_ = flag != 0; }
  // Kept for the callers; groups are not drawn in this host's drawings.
  void SetGroupSel(int flag) { groupSel_ = flag != 0; }
  // 1: only the entities of the first picked entity's component type stay.
  void SetSameComtypeSel(int flag) { sameType_ = flag != 0; }
  // Only component entities of these types stay (empty: any type).
  void SetFilterComTypeArr(const std::vector<int>& types) { filterTypes_ = types; }
  // 5100 (RTNORM) when something of the operators was picked; RTNONE when
  // the pick held nothing of theirs; RTCAN when the user cancelled.
  int DoUserMultiSel();
  int GetSelIdArr(AcDbObjectIdArray& ids) const;

 private:
  std::vector<CGjOp*> ops_;
  bool onlyOne_ = false;
  bool groupSel_ = false;
  bool sameType_ = false;
  std::vector<int> filterTypes_;
  AcDbObjectIdArray picked_;
};
