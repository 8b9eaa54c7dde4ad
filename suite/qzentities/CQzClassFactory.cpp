/*
 * Turns a component type code into an ObjectARX class descriptor and builds entities from it.
 * ClassOf tries the exact codes before the hundreds families, and Create instantiates what ClassOf
 * returns, then stamps the code on the new entity. The one shared factory object holds no state.
 */
#include "suite/qzentities/CQzClassFactory.h"

#include "suite/qzentities/CQzAcAreaEnt.h"
#include "suite/qzentities/CQzAcDotEnt.h"
#include "suite/qzentities/CQzAcDwhEnt.h"
#include "suite/qzentities/CQzAcLiang.h"
#include "suite/qzentities/CQzAcLiangZZ.h"
#include "suite/qzentities/CQzAcSteelBarEnt.h"
#include "suite/qzentities/CQzAcWall.h"
#include "suite/qzentities/CQzAcYangTai.h"

CQzClassFactory* CQzClassFactory::Instance() {
  static CQzClassFactory factory;
  return &factory;
}

AcRxClass* CQzClassFactory::ClassOf(int comType) const {
  // Family heads such as 1100 stop here, as do codes below 100, negative ones included; otherwise
  // 1100 / 100 = 11 would give CQzAcBanJin.
  if (comType % 100 == 0 || comType < 100) return nullptr;
  switch (comType) {
    case 109:
    case 110: return CQzAcDiaoJin::desc();
    case 111:
    case 112: return CQzAcLianLiang::desc();
    case 113: return CQzAcQuanLiang::desc();
    case 114: return CQzAcGuoLiang::desc();
    case 306: return CQzAcTcq::desc();
    case 312: return CQzAcSteelBarEnt::desc();
    case 407: return CQzAcAreaEnt::desc();
    case 504: return CQzAcZhuDun::desc();
    case 507: return CQzAcMtjc::desc();
    case 606:
    case 607: return CQzAcPc_Diff::desc();
    case 701: return CQzAcRoom::desc();
    case 702: return CQzAcFloor::desc();
    case 703: return CQzAcWallDerocate::desc();
    case 704: return CQzAcBwc::desc();
    case 901: return CQzAcYangTai::desc();
    case 1108: return CQzAcChengJin::desc();
    case 1208: return CQzAcChengJin_FB::desc();
    default: break;
  }
  // Integer division gives the family: 115 becomes 1 (CQzAcLiangZZ) and 1109 becomes 11
  // (CQzAcBanJin). Families 7 and 9 have exact codes only, so 705 ends at nullptr.
  switch (comType / 100) {
    case 1: return CQzAcLiangZZ::desc();
    case 2: return CQzAcPole::desc();
    case 3: return CQzAcWall::desc();
    case 4: return CQzAcBan::desc();
    case 5: return CQzAcDuJi::desc();
    case 6: return CQzAcDwhEnt::desc();
    case 11:
    case 12: return CQzAcBanJin::desc();
    default: return nullptr;
  }
}

CQzAcEntity* CQzClassFactory::Create(int comType) const {
  AcRxClass* cls = ClassOf(comType);
  AcRxObject* made = cls ? cls->create() : nullptr;
  CQzAcEntity* ent = CQzAcEntity::cast(made);
  // Null either because no object was made or because it is not a CQzAcEntity; deleting a null
  // pointer does nothing.
  if (ent == nullptr) {
    delete made;
    return nullptr;
  }
  // One class can serve several codes (109 and 110 both give CQzAcDiaoJin), so the entity has to
  // be told which one it is.
  ent->SetComType(comType);
  return ent;
}
