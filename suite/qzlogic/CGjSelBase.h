// The logic kernel's component selection: the user picks entities of the
// working drawing; only component entities (CQzAcEntity with a component
// id) are kept, filtered by type and narrowed to one type when asked.
#pragma once
#include <vector>

#include "platform/acad/db/object_id.h"
#include "suite/qzlogic/CGjOp.h"

class CGjSelBase {
 public:
  void SetGjOp(const CGjOpList& ops) { ops_ = ops; }
  void SetOnlyForOneGj(int only) { onlyOne_ = only; }
  void SetGroupSel(int group) { group_ = group; }
  void SetSameComtypeSel(int same) { sameType_ = same; }
  void SetFilterComTypeArr(const std::vector<int>& types) { types_ = types; }

  // 5100 when the user picked at least one qualifying component; 5000 for
  // an empty pick, -5002 when cancelled.
  int DoUserMultiSel();
  // 1 and the picked ids in pick order.
  int GetSelIdArr(AcDbObjectIdArray& ids) const;

  // The filters on already picked ids (the pick calls it).
  AcDbObjectIdArray Filter(const AcDbObjectIdArray& picked) const;

 private:
  CGjOpList ops_;
  int onlyOne_ = 0;
  int group_ = 0;
  int sameType_ = 0;
  std::vector<int> types_;
  AcDbObjectIdArray picked_;
  bool done_ = false;
};
