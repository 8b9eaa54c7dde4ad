#include "app/OperateVariableRelease.h"

#include "otheritems/OperateVariable.h"

// The engine keeps its own global: Release deletes it when it exists and clears it.
void ReleaseOperateVariable() { COperateVariable::Release(); }
