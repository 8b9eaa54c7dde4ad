/*
 * Keeps no state of its own: the run mode lives in the project variables, parameter rows come from
 * the component manager and type names from the type list.
 */
#include "suite/qzcomps/CQZUI_Context.h"

#include "suite/qzcomps/CGJType_ListArray.h"

#include "suite/qzprojdb/CProjectVar.h"
#include "suite/qzprojdb/CSLComponentManager.h"

// One run mode for the whole suite: the project variables keep it.
CQZUI_Context* CQZUI_Context::Instance() {
  static CQZUI_Context instance;
  return &instance;
}

int CQZUI_Context::GetSoftRunMode() const { return CProjectVar::Instance()->GetRunMode(); }

void CQZUI_Context::SetSoftRunMode(int mode) { CProjectVar::Instance()->SetRunMode(mode); }

std::unique_ptr<CSQLDataSet> CQZUI_Context::GetComponentFullGJSX(int comId) const {
  return CSLComponentManager::Instance()->GetComParmDataSet(comId);
}

int CQZUI_Context::GetComTypeName(int comType, CString& name) const {
  // The name is overwritten in either case; an unknown type leaves it empty and returns 0.
  name = CGJType_ListArray::GetComTypeName(comType);
  return name.IsEmpty() ? 0 : 1;
}

std::unique_ptr<NDataModelDataSet> CQZUI_Context::GetComponentJZBZ_UI(int comId) const {
  const auto all = CSLComponentManager::Instance()->GetComParmDataSet(comId);
  if (!all) return nullptr;
  // The copy has the same fields in the same order, which lets the loop below copy values by field
  // index.
  auto rebar = all->CloneStructure(false);
  for (int r = 1; r <= all->GetRowCount(); ++r) {
    if (all->GetAsInteger(L"parmtype", r) != 3) continue;
    const int to = rebar->InsertRow(0);
    // Fields are counted from 0, rows from 1.
    for (int f = 0; f < all->GetFieldCount(); ++f) rebar->SetAsString(f, to, all->GetAsString(f, r));
  }
  return rebar;
}
