#include "suite/qzlogic/CGjOp.h"

#include "suite/qzarxcore/CQzAcDbOpenAction.h"
#include "suite/qzentities/CQzAcEntity.h"
#include "suite/qzlogic/BGOpr.h"

CGjOp::CGjOp(int kind, const wchar_t* name, const AcRxClass* cls, bool exactClass,
             std::vector<std::pair<int, int>> types)
    : kind_(kind), name_(name), cls_(cls), exact_(exactClass), types_(std::move(types)) {}

bool CGjOp::Accepts(const CQzAcEntity& entity) const {
  if (exact_ ? entity.isA() != cls_ : !entity.isKindOf(cls_)) return false;
  if (types_.empty()) return true;
  const int t = entity.GetComType();
  for (const auto& [lo, hi] : types_)
    if (t >= lo && t <= hi) return true;
  return false;
}

bool CGjOp::ValideOperate(const AcDbObjectId& id) const {
  TQzAcDbOpenAcTion<CQzAcEntity> ent(id);
  return ent && Accepts(*ent.Get());
}

int CGjOp::GetComId(const AcDbObjectId& id, int& comId) const {
  TQzAcDbOpenAcTion<CQzAcEntity> ent(id);
  if (!ent || ent->GetComId() < 0) return 0;
  comId = ent->GetComId();
  return 1;
}

int CGjOp::GetEndDiBG(const AcDbObjectId& id, int mode, std::vector<double>& values) const {
  CLineEntBG bg;
  return bg.GetDataFrom(id, mode) && bg.GetDiBG(values) ? 1 : 0;
}

int CGjOp::GetEndDingBG(const AcDbObjectId& id, int mode, std::vector<double>& values) const {
  CLineEntBG bg;
  return bg.GetDataFrom(id, mode) && bg.GetDingBG(values) ? 1 : 0;
}
