// The suite's user-interface context: the edition the suite runs as.
#pragma once
#include <memory>

#include "platform/text/cstring.h"
#include "suite/qztables/NDataModelDataSet.h"

class CQZUI_Context {
 public:
  static CQZUI_Context* Instance();

  // 0 quantity edition (the default), 1 rebar edition.
  int GetSoftRunMode() const;
  // The host sets the run mode from its settings at start.
  void SetSoftRunMode(int mode);
  // The component's complete attribute set: every parameter row of the
  // component, hidden ones included; owned by the caller, null without a
  // project.
  std::unique_ptr<CSQLDataSet> GetComponentFullGJSX(int comId) const;
  // The name of a component type (CGJType_ListArray): 1 when known.
  int GetComTypeName(int comType, CString& name) const;

 private:
  CQZUI_Context() = default;
};
