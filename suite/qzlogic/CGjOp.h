// The logic kernel's component operators: one per family of drawn objects.
// A command asks the registry for the operators it works with; an operator
// says which entities are its own, and some carry hooks that run after a
// clone (kind 27: the clones join the floor they were copied to).
#pragma once
#include <vector>

#include "platform/acad/db/entity.h"
#include "platform/acad/db/id_mapping.h"

class CGjOp {
 public:
  explicit CGjOp(int kind) : kind_(kind) {}
  virtual ~CGjOp() = default;
  int GetKind() const { return kind_; }
  // True when the entity is one this operator works on.
  virtual bool IsMyEntity(const AcDbEntity* entity) const = 0;
  // After a clone into another drawing: the cloned component entities take
  // the floor of the target (the current floor). The number changed.
  virtual int AfterCopyFloor(AcDbIdMapping& idMap);
  // Refreshes the entities from the project database: the number refreshed.
  virtual int UpDateFromDb(const AcDbObjectIdArray& ids, int flag);

 private:
  int kind_;
};

class CRegisterForCmd {
 public:
  // Every operator that commands select with (the component families): 1.
  static int GetAllSingleForCmd(std::vector<CGjOp*>& ops);
};

class CRegistOpSingle {
 public:
  // The operator of a kind (-4: base-point vertices), or null.
  static CGjOp* GetMe(int kind);
  // 1 and the operator when the kind has one (27: the after-copy hook).
  static int GetMe(int kind, CGjOp*& op);
};
