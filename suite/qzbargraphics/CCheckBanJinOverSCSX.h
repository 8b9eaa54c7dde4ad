// The slab-rebar layer check: a slab (a raft) carries its bars in at most
// two layers, the bottom (0) and the top (1), each in two directions. A
// slab-rebar entity (CQzAcBanJin) over a slab (CQzAcBan) or a raft
// (CQzAcMtjc) -- plan overlap deeper than 5 mm -- whose layer is neither
// lies in a further layer: one finding "板筋超过双层双向" ("筏板筋超过双层双
// 向" over a raft) with the rebar and the slab it lies on, in drawing order.
// Rebar over no slab is not this check's business.
#pragma once
#include <vector>

#include "platform/acad/db/database.h"
#include "suite/qzlogic/SLPubFun.h"

class CCheckBanJinOverSCSX {
 public:
  void CheckBanJinOverSCSX(std::vector<SLPubFun::ErrorInfo>& found, AcDbDatabase* db);
  void CheckFBanJinOverSCSX(std::vector<SLPubFun::ErrorInfo>& found, AcDbDatabase* db);
};
