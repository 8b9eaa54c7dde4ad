// Component operators of the logic kernel: one per component kind, known by
// its kind number. The selection engine takes a list of them; here an
// operator only names the kind, the component tools ask nothing more.
#pragma once
#include <vector>

class CGjOp {
 public:
  explicit CGjOp(int kind) : kind_(kind) {}
  int GetKind() const { return kind_; }

 private:
  int kind_;
};

using CGjOpList = std::vector<CGjOp*>;

// The operators registered for commands.
class CRegisterForCmd {
 public:
  // 1 and every operator, in kind order.
  static int GetAllSingleForCmd(CGjOpList& list);
};

// The single operator of one kind.
class CRegistOpSingle {
 public:
  // 1 and the operator when one of that kind is registered.
  static int GetMe(int kind, CGjOp*& op);
};
