// The operator of one component kind: which entities are its own (by
// entity class and component type), its name (the kind's caption), and the
// queries the checks ask of its entities. Line-type operators (walls, strip
// footings, finishes, insulation) are CLineTypeOpBase.
#pragma once
#include <vector>

#include "platform/acad/db/entity.h"
#include "platform/acad/db/id_mapping.h"
#include "platform/acad/db/object_id.h"
#include "platform/acad/db/rx_class.h"
#include "platform/text/cstring.h"

class CQzAcEntity;

class CGjOp {
 public:
  // types: the accepted component types as [lo, hi] ranges; empty: any.
  CGjOp(int kind, const wchar_t* name, const AcRxClass* cls, bool exactClass,
        std::vector<std::pair<int, int>> types);
  virtual ~CGjOp() = default;

  int GetKind() const { return kind_; }
  CString GetName() const { return name_; }
  // The entity is of this operator's class and component types.
  bool Accepts(const CQzAcEntity& entity) const;
  // The operator lists its component types (it does not take every type).
  bool NamesTypes() const { return !types_.empty(); }
  // Its two halves: an entity of class cls (isA), of component type t.
  bool AcceptsClass(const AcRxClass* cls) const;
  bool AcceptsType(int t) const;
  // The operator takes the entity (it opens and Accepts it).
  virtual bool ValideOperate(const AcDbObjectId& id) const;
  // The same for an entity already open: a component entity it Accepts.
  virtual bool IsMyEntity(const AcDbEntity* entity) const;
  // After a clone into another drawing: the cloned component entities take
  // the floor of the target (the current floor). The number changed.
  virtual int AfterCopyFloor(AcDbIdMapping& idMap);
  // Refreshes the entities from the project database: the number refreshed.
  virtual int UpDateFromDb(const AcDbObjectIdArray& ids, int flag);
  // The entity's component id into comId (left as it is, -1 by the
  // callers, for an entity without one): 1 when it has one.
  virtual int GetComId(const AcDbObjectId& id, int& comId) const;
  // Bottom / top elevations at a line component's start and end (two
  // values), mm: nonzero on success. Other kinds give their one elevation
  // twice. mode 0: absolute elevations.
  virtual int GetEndDiBG(const AcDbObjectId& id, int mode, std::vector<double>& values) const;
  virtual int GetEndDingBG(const AcDbObjectId& id, int mode, std::vector<double>& values) const;

 private:
  int kind_;
  CString name_;
  const AcRxClass* cls_;
  bool exact_;
  std::vector<std::pair<int, int>> types_;
};

class CLineTypeOpBase : public CGjOp {
 public:
  using CGjOp::CGjOp;
};

using CGjOpList = std::vector<CGjOp*>;

// The operators that commands select with: every component family's.
class CRegisterForCmd {
 public:
  static int GetAllSingleForCmd(std::vector<CGjOp*>& ops);
};
