// The copy to other floors: which component of the target floor a copied
// component becomes.
//
// A component of the memo gets its target at once. Otherwise: type 1302
// takes the floor's one component of its kind; any other type the floor's
// component of the same name and type, made when the floor has none; when
// it has one, mode 0 makes a new component named with "_1" appended until
// the name is free (KZ1, KZ1_1 taken: KZ1_1_1) and mode 1 reuses it.
//
// The target takes the source's data (parameter rows, bill/quota rows,
// section-graph parameters, remark and own rebar graphic) when it was made
// by the copy or is reused in mode 1 (and for type 701 always): a new
// component without them would be a copy without its definition. A type-701
// component refers to other components by id in its parameters of DataType
// 7; those are mapped the same way and the references rewritten (0 for one
// not mapped). The pair is in the memo before the references are followed,
// so a component that refers to itself, or a ring of them, ends.
#include <memory>

#include "platform/text/crt.h"
#include "suite/qzprojdata/CSysComParamsSetTable.h"
#include "suite/qzprojdb/CAccessProject_ComponentExtraTables.h"
#include "suite/qzprojdb/CAccessProject_ComponentsTable.h"
#include "suite/qzprojdb/CProjectComponentsOpr.h"
#include "suite/qzprojdb/CSLComponentManager.h"
#include "suite/qzquantui/gjcontrol/CGJ_UIControl.h"
#include "tools/CpmdLogic.h"

namespace {

constexpr int kNeverCopied = 301;
constexpr int kFloorOutline = 1302;
constexpr int kWithReferences = 701;
constexpr int kComIdReference = 7;

using ParmField = CSysComParamsSetTable::CFieldInfo;

}  // namespace

int CCpmdLogic::MapComponent(int sourceComId, int floorId, int copyMode, Memo& memo, int& targetComId) {
  return MapInto(sourceComId, floorId, copyMode, memo, targetComId);
}

int CCpmdLogic::MapInto(int sourceComId, int floorId, int copyMode, Memo& memo, int& targetComId) {
  // The memo first: it never holds a type that is not copied, and it spares
  // the project a look-up per entity.
  if (CCopyFloorDWG_Control::FindTarget(memo, sourceComId, targetComId)) return 1;
  CSLComponentManager* manager = CSLComponentManager::Instance();
  const int type = manager->GetComType(sourceComId);
  const CString name = manager->GetComName(sourceComId);
  if (type == kNeverCopied || type == 0) return 0;  // 0: no such component

  CAccessProject_ComponentsTable coms;
  int target = 0;
  bool made = false;
  if (type == kFloorOutline) {
    if (!CProjectComponentsOpr::CheckDxsfwCom(floorId, target)) {
      mapFailed_ = true;
      return 0;
    }
  } else {
    int existing = 0;
    if (!coms.FindComponent_ComName(name, type, existing, floorId)) {
      made = true;
    } else if (copyMode == 0) {
      made = true;
    } else {
      target = existing;
    }
    if (made) {
      CString newName = name;
      if (copyMode == 0) {
        int other = 0;
        while (coms.FindComponent_ComName(newName, type, other, floorId)) newName += L"_1";
      }
      if (!CGJ_UIControl::Instance()->InsertGJ(type, floorId, newName, 1, target, 1)) {
        mapFailed_ = true;
        return 0;
      }
    }
  }

  // In the memo before the references are followed.
  memo.Add(new CCopyFloorDWG_Control::CCopyGJInfo{sourceComId, target});
  const bool withData = made || copyMode == 1 || type == kWithReferences;
  if (withData && !CopyComponentData(sourceComId, target, type, floorId, copyMode, memo)) {
    mapFailed_ = true;
    return 0;
  }
  targetComId = target;
  return 1;
}

bool CCpmdLogic::CopyComponentData(int sourceComId, int targetComId, int comType, int floorId, int copyMode,
                                   Memo& memo) {
  CSLComponentManager* manager = CSLComponentManager::Instance();
  CAccessProject_ComponentsTable coms;
  std::unique_ptr<CSQLDataSet> parms = manager->GetComParmDataSet(sourceComId);
  std::unique_ptr<CSQLDataSet> qdde = coms.GetQDDEDataSet(sourceComId);
  std::unique_ptr<CSQLDataSet> vectors = coms.GetVectorParmDataSet(sourceComId);
  const CString remark = coms.GetComponentBz(sourceComId);
  if (!parms || !qdde || !vectors) return false;
  if (!manager->SetComParmDataSet(targetComId, *parms)) return false;
  if (!CAccessProject_ComponentQDDETable().SetComID_NewQDDEDataSet(targetComId, *qdde)) return false;
  if (!manager->SetVectorParmDataSet(targetComId, *vectors)) return false;
  if (!coms.SetComponentBz(targetComId, remark)) return false;
  CAccessProject_OwnGangjinVectorTable rebar;
  BYTE* buffer = nullptr;
  int size = 0;
  rebar.GetOwnGangjinVector(sourceComId, buffer, size);
  std::unique_ptr<BYTE[]> own(buffer);
  if (size > 0 && !rebar.SetOwnGangJinVector(targetComId, buffer, size)) return false;

  if (comType != kWithReferences) return true;
  bool rewritten = false;
  for (int r = 1; r <= parms->GetRowCount(); ++r) {
    if (parms->GetAsInteger(ParmField::DataType, r) != kComIdReference) continue;
    const int referred = _wtoi(parms->GetAsString(ParmField::parmvalue, r));
    if (referred == -1) continue;
    int mapped = 0;
    if (!MapInto(referred, floorId, copyMode, memo, mapped)) {
      if (mapFailed_) return false;
      mapped = 0;
    }
    CString text;
    text.Format(L"%d", mapped);
    parms->SetAsString(ParmField::parmvalue, r, text);
    rewritten = true;
  }
  return !rewritten || manager->SetComParmDataSet(targetComId, *parms);
}
