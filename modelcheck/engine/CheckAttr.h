// The rule interface of the model check. Every rule class derives from
// CCheckAttr, lives in CheckEntAttr and is bound to one check type; the
// engine (CCheckRegistry) gives it the run's context and progress window
// before each call.
#pragma once
#include "modelcheck/engine/CheckResultMap.h"
#include "platform/acad/db/database.h"
#include "platform/acad/db/object_id.h"
#include "platform/collections/acarray.h"
#include "platform/text/cstring.h"
#include "platform/win/windef.h"

class CCheckContext;
class ICloudCheckProgress;

namespace CheckEntAttr {

class CCheckAttr {
 public:
  CCheckAttr() = default;
  CCheckAttr(const CCheckAttr&) = delete;
  CCheckAttr& operator=(const CCheckAttr&) = delete;
  virtual ~CCheckAttr() = default;

  // The interface answers type == 0; a rule, its own check type.
  virtual BOOL IsCheckType(int type) { return type == 0; }
  virtual CString GetName() { return L"CCheckAttr"; }
  // Checks one floor's drawing copy; appends findings to out.
  virtual void CheckFloor(int floorId, AcDbDatabase* floorDb, CheckFindingList& out) {}
  // Checks the project data once per run; appends findings to out.
  virtual void CheckProject(CheckFindingList& out) {}

  // Keeps the ids within the run's scope for checkType (CCheckContext::
  // IsEntInScope), in their order. Without a context nothing is removed.
  void FilterIds(int checkType, AcArray<AcDbObjectId>& ids) const;

  ICloudCheckProgress* progress = nullptr;  // not owned
  CCheckContext* context = nullptr;         // not owned; null until the engine sets it
};

}  // namespace CheckEntAttr
