#include "suite/qzlogic/CGjOp.h"

#include <memory>

namespace {

// Kinds 1..9 stand for the families 100..900; the negative kinds are the
// kernel's special operators (attached entities, groups ...).
std::vector<std::unique_ptr<CGjOp>>& Registry() {
  static std::vector<std::unique_ptr<CGjOp>> ops = [] {
    std::vector<std::unique_ptr<CGjOp>> v;
    for (int kind : {-9, -8, -7, -6, -4, 1, 2, 3, 4, 5, 6, 7, 27}) v.push_back(std::make_unique<CGjOp>(kind));
    return v;
  }();
  return ops;
}

}  // namespace

int CRegisterForCmd::GetAllSingleForCmd(CGjOpList& list) {
  for (const auto& op : Registry())
    if (op->GetKind() > 0) list.push_back(op.get());
  return 1;
}

int CRegistOpSingle::GetMe(int kind, CGjOp*& op) {
  for (const auto& o : Registry())
    if (o->GetKind() == kind) {
      op = o.get();
      return 1;
    }
  return 0;
}
