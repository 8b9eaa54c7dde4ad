// Makes the entity class that draws a component type. The table, by type
// code (an exact code first, then the family of its hundreds digit):
//   109, 110 hanger bars CQzAcDiaoJin; 111, 112 coupling beam
//   CQzAcLianLiang; 113 ring beam CQzAcQuanLiang; 114 lintel
//   CQzAcGuoLiang; other 1xx beam CQzAcLiangZZ;
//   2xx column CQzAcPole;
//   306 infill wall CQzAcTcq; 312 masonry tie bars CQzAcSteelBarEnt;
//   other 3xx wall CQzAcWall;
//   407 slab hole CQzAcAreaEnt (an area, not a slab); other 4xx slab CQzAcBan;
//   504 pile cap CQzAcZhuDun; 507 raft CQzAcMtjc; other 5xx footing CQzAcDuJi;
//   606, 607 bay window CQzAcPc_Diff; other 6xx opening CQzAcDwhEnt;
//   701 room CQzAcRoom; 702 floor surface CQzAcFloor; 703 wall finish
//   CQzAcWallDerocate; 704 insulation CQzAcBwc; 901 balcony CQzAcYangTai;
//   1108 slab support bars CQzAcChengJin, 1208 raft support bars
//   CQzAcChengJin_FB, other 11xx slab and 12xx raft rebar CQzAcBanJin.
// Any other code (family heads such as 100 included) makes nothing.
#pragma once
#include "suite/qzentities/CQzAcEntity.h"

class CQzClassFactory {
 public:
  static CQzClassFactory* Instance();
  // A new entity (the caller owns it) with its component type set, or
  // nullptr for a type no class draws.
  CQzAcEntity* Create(int comType) const;
  // The class that draws the type, or nullptr.
  AcRxClass* ClassOf(int comType) const;
};
