#include "suite/qzcomps/CQZUI_Context.h"

#include "suite/qzcomps/CGJType_ListArray.h"

#include "suite/qzprojdb/CProjectVar.h"

// One run mode for the whole suite: the project variables keep it.
CQZUI_Context* CQZUI_Context::Instance() {
  static CQZUI_Context instance;
  return &instance;
}

int CQZUI_Context::GetSoftRunMode() const { return CProjectVar::Instance()->GetRunMode(); }

void CQZUI_Context::SetSoftRunMode(int mode) { CProjectVar::Instance()->SetRunMode(mode); }

int CQZUI_Context::GetComTypeName(int comType, CString& name) const {
  name = CGJType_ListArray::GetComTypeName(comType);
  return name.IsEmpty() ? 0 : 1;
}
