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
  // The component's rebar page (配筋): a new set with the fields of its
  // parameter rows (parmname, parmvalue, parmdisplayname, parmtype, Hide
  // ...) holding the rows of parmtype 3, in their order; empty for a
  // component without rebar parameters. Null when the project cannot be
  // read.
  std::unique_ptr<NDataModelDataSet> GetComponentJZBZ_UI(int comId) const;

 private:
  CQZUI_Context() = default;
};
