#include "suite/qzlogic/CRegistOpSingle.h"

#include <memory>

#include "suite/qzentities/CQzDbVertex.h"
#include "suite/qzentities/Qzentities.h"

namespace {

using Ranges = std::vector<std::pair<int, int>>;

std::vector<std::unique_ptr<CGjOp>> MakeOperators() {
  std::vector<std::unique_ptr<CGjOp>> ops;
  auto line = [&](int kind, const wchar_t* name, const AcRxClass* cls, Ranges types) {
    ops.push_back(std::make_unique<CLineTypeOpBase>(kind, name, cls, false, std::move(types)));
  };
  auto other = [&](int kind, const wchar_t* name, const AcRxClass* cls, Ranges types, bool exact = false) {
    ops.push_back(std::make_unique<CGjOp>(kind, name, cls, exact, std::move(types)));
  };
  line(0, L"墙体", CQzAcWall::desc(), {{300, 399}});
  other(1, L"柱,柱帽", CQzAcPole::desc(), {{200, 204}, {206, 299}});
  other(2, L"独立基础", CQzAcDotEnt::desc(), {{500, 599}});
  line(3, L"条基", CQzAcOneLineEnt::desc(), {{500, 599}});
  line(5, L"墙装饰", CQzAcWallDerocate::desc(), {{703, 703}});
  other(9, L"楼地面", CQzAcFloor::desc(), {{702, 702}});
  line(11, L"保温层", CQzAcBwc::desc(), {{704, 704}});
  other(12, L"门", CQzAcDwhEnt::desc(), {{601, 601}});
  other(13, L"窗", CQzAcDwhEnt::desc(), {{602, 602}});
  other(14, L"墙洞", CQzAcDwhEnt::desc(), {{603, 603}});
  other(15, L"门联窗", CQzAcDwhEnt::desc(), {{604, 604}});
  other(16, L"壁龛", CQzAcDwhEnt::desc(), {{605, 605}});
  other(20, L"板", CQzAcBan::desc(), {{400, 499}});
  other(27, L"梁", CQzAcLiang::desc(), {{100, 199}}, true);
  other(28, L"梁", CQzAcLiangZZ::desc(), {{100, 199}});
  other(29, L"圈梁", CQzAcQuanLiang::desc(), {});
  other(30, L"连梁", CQzAcLianLiang::desc(), {});
  other(31, L"过梁", CQzAcGuoLiang::desc(), {});
  other(40, L"房间", CQzAcRoom::desc(), {});
  other(54, L"板筋", CQzAcBanJin::desc(), {});
  other(55, L"板负筋", CQzAcBanJin::desc(), {{1105, 1105}});
  other(65, L"筏板负筋", CQzAcBanJin::desc(), {{1205, 1205}});
  other(66, L"筏板中间层筋", CQzAcBanJin::desc(), {{1206, 1206}});
  other(76, L"柱,柱帽", CQzAcPole::desc(), {{205, 205}});
  return ops;
}

// The base-point vertices of block components: selected with the
// components, but no component family of the registry.
class CVertexOp : public CGjOp {
 public:
  CVertexOp() : CGjOp(CRegistOpSingle::OP_VERTEX, L"基点", CQzDbVertex::desc(), false, {}) {}
  bool IsMyEntity(const AcDbEntity* entity) const override { return entity && entity->isKindOf(CQzDbVertex::desc()); }
  bool ValideOperate(const AcDbObjectId&) const override { return false; }
};

const std::vector<std::unique_ptr<CGjOp>>& Owned() {
  static const std::vector<std::unique_ptr<CGjOp>> ops = MakeOperators();
  return ops;
}

}  // namespace

const std::vector<CGjOp*>& CRegistOpSingle::All() {
  static const std::vector<CGjOp*> all = [] {
    std::vector<CGjOp*> v;
    for (const auto& op : Owned()) v.push_back(op.get());
    return v;
  }();
  return all;
}

CGjOp* CRegistOpSingle::GetMe(int kind) {
  if (kind == OP_VERTEX) {
    static CVertexOp vertices;
    return &vertices;
  }
  for (CGjOp* op : All())
    if (op->GetKind() == kind) return op;
  return nullptr;
}

int CRegistOpSingle::GetMe(int kind, CGjOp*& op) {
  op = GetMe(kind);
  return op != nullptr ? 1 : 0;
}

std::vector<CGjOp*> CRegistOpSingle::GetMe(const std::vector<int>& kinds) {
  std::vector<CGjOp*> out;
  for (int k : kinds)
    if (CGjOp* op = GetMe(k)) out.push_back(op);
  return out;
}

CGjOp* CRegistOpSingle::GetMeByComType(int comType) {
  int kind = -1;
  return GetMeByComType(comType, kind);
}

CGjOp* CRegistOpSingle::GetMeByComType(int comType, int& kind) {
  kind = -1;
  // The class the type is drawn with decides between kinds of one type; an
  // operator that names the type decides before one that takes every type
  // of its class.
  std::unique_ptr<CQzAcEntity> probe(CQzClassFactory::Instance()->Create(comType));
  if (!probe) return nullptr;
  for (const bool named : {true, false})
    for (CGjOp* op : All())
      if (op->GetKind() != 27 && op->NamesTypes() == named && op->Accepts(*probe)) {
        kind = op->GetKind();
        return op;
      }
  return nullptr;
}
