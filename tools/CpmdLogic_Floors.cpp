// The copy to other floors: the floors, their drawings and their rows.
#include <memory>
#include <unordered_set>

#include "platform/acad/db/block_table.h"
#include "platform/acad/db/dictionary.h"
#include "platform/acad/db/host_services.h"
#include "platform/acad/docman/doc_lock.h"
#include "platform/acad/ed/acut_printf.h"
#include "suite/qzarxcore/CGUtilDb.h"
#include "suite/qzarxcore/CQzAcDbOpenAction.h"
#include "suite/qzarxcore/QzClsCad.h"
#include "suite/qzarxcore/QzFunEnt.h"
#include "suite/qzcalcparams/CFloorCC.h"
#include "suite/qzlogic/CCmdLogic.h"
#include "suite/qzlogic/CGjOp.h"
#include "suite/qzlogic/SLPubFun.h"
#include "suite/qzprojdata/messagebox/UIFunction_MessageBox.h"
#include "suite/qzprojdb/CAccessProject_FloorTable.h"
#include "suite/qzprojdb/CProjectDbTransaction.h"
#include "suite/qzprojdb/CProjectFloorOpr.h"
#include "suite/qzprojdb/CSLComponentManager.h"
#include "suite/qzquantui/floordwg/CFloorDwg_Control.h"
#include "suite/qzquantui/floorpicker/SL_UIFunction_ChooseFloor.h"
#include "suite/qzquantui/uifunction/SL_UIFunction.h"
#include "suite/qzutil/CTiming.h"
#include "tools/CpmdLogic.h"

namespace {

// Component type left out of the copy to a floor that stands for two or more storeys.
constexpr int kOneStoreyOnly = 818;

// Falls back to the number when the floor has no name to read, so a message for floor 7 then shows
// "7".
CString FloorName(int floorId) {
  CString name;
  if (!CProjectFloorOpr::GetFloorLCMC(floorId, name)) name.Format(L"%d", floorId);
  return name;
}

// The extension dictionaries lent to a clone as hard owners get their own
// flag back when the scope ends, so the source drawing stays as it was.
class HardDictionaries {
 public:
  ~HardDictionaries() {
    for (const auto& [id, before] : changed_) {
      TQzAcDbOpenAcTion<AcDbDictionary> dict(id, AcDb::kForWrite, false, "CmdLogic", __LINE__);
      if (dict) dict->setTreatElementsAsHard(before);
    }
  }
  // False when the dictionary does not open for write.
  bool MakeHard(const AcDbObjectId& id) {
    TQzAcDbOpenAcTion<AcDbDictionary> dict(id, AcDb::kForWrite, false, "CmdLogic", __LINE__);
    if (!dict) return false;
    // The old flag is recorded before it is overwritten; the destructor has nothing else to
    // restore it from.
    changed_.emplace_back(id, dict->isTreatElementsAsHard());
    dict->setTreatElementsAsHard(true);
    return true;
  }

 private:
  std::vector<std::pair<AcDbObjectId, bool>> changed_;
};

// Empties the memo however the floor's copy ends.
class MemoScope {
 public:
  // Emptied on entry as well, so the first look-up of a floor cannot find a pair left from earlier
  // use of the memo.
  explicit MemoScope(CCpmdLogic::Memo& memo) : memo_(memo) { CCopyFloorDWG_Control::FreeMemo(memo_); }
  ~MemoScope() { CCopyFloorDWG_Control::FreeMemo(memo_); }

 private:
  CCpmdLogic::Memo& memo_;
};

}  // namespace

int CCpmdLogic::CountLockedIds(int& count, AcDbObjectIdArray ids) {
  count = 0;
  for (const AcDbObjectId& id : ids)
    if (SLPubFun::IsGJLocked(id)) ++count;
  return count > 0 ? 1 : 0;
}

int CCpmdLogic::HasSeveralFloorCC(int floorId) {
  const auto floors = CAccessProject_FloorTable().GetSortDataSet();
  const CFloorCC cc(floors.get());
  int storeys = 0;
  // A floor whose storey count cannot be read counts as a single one: 1 or unknown gives 0, 3
  // gives 1.
  return cc.GetCC(floorId, storeys) && storeys >= 2 ? 1 : 0;
}

// Walks the source's model space once to map components and collect the entities to clone, clones
// them in one call, then clears the overlaps in the target. It changes the target only in memory;
// saving the drawing and committing the rows are left to CopyToFloors.
int CCpmdLogic::CopyToFloor(AcDbDatabase* source, AcDbObjectIdArray& ids, AcDbDatabase* target, int floorId) {
  if (!source || !target) return 0;
  if (ids.isEmpty()) return 1;
  MemoScope memoScope(memo_);
  mapFailed_ = false;
  const std::unordered_set<AcDbObjectId> wanted(ids.begin(), ids.end());

  // Must outlive the clone call below, which relies on the changed flags. Declared after
  // memoScope, it is destroyed first, and on every return the flags go back.
  HardDictionaries hard;
  AcDbObjectIdArray clones;
  {
    std::unique_ptr<AcDbBlockTableRecordIterator> it(CGUtilDb::GetModelSpaceRecordIterator(source));
    if (!it) return 0;
    // Walking the drawing instead of ids keeps the clones in model-space order and drops ids that
    // belong to another space.
    for (it->start(true, true); !it->done(); it->step(true, true)) {
      AcDbObjectId id;
      if (it->getEntityId(id) != Acad::eOk || !QzFun::ent::IsObjectValid(id) || !wanted.count(id)) continue;
      AcDbObjectId dictionary;
      {
        CQzAcDbOpenAction open;
        // The inner block closes the entity before its dictionary is opened for write and before
        // the clone.
        if (open.OpenEntity(id) != Acad::eOk) continue;
        dictionary = open.GetEntity()->extensionDictionary();
      }
      // wblockCloneObjects follows hard references only, so entries the dictionary holds softly
      // would be missing from the copy. Failing the floor is preferred to cloning without them.
      if (!dictionary.isNull() && !hard.MakeHard(dictionary)) return 0;
      int comId = -1;
      // An entity that yields no component id skips the mapping and is cloned as it is.
      if (SLPubFun::GetComIdFromObjId(id, comId)) {
        int targetComId = 0;
        // An entity whose component has no counterpart on the floor is not copied.
        if (!MapComponent(comId, floorId, CopyMode, memo_, targetComId)) {
          // MapComponent returns 0 in two cases: a project write that failed ends the floor, a
          // type that is not copied only drops this entity.
          if (mapFailed_) return 0;
          continue;
        }
      }
      clones.append(id);
    }
  }
  // With every entity dropped this still counts as success, so the caller goes on to save and
  // commit the floor.
  if (clones.isEmpty()) return 1;
  AcDbObjectId owner;
  if (!GetRecordOwnerId(target, owner)) return 0;
  AcDbIdMapping idMap;
  // kDrcIgnore keeps the target's own record where a name clashes, such as a layer present in both
  // drawings. The final false has references translated within this call, so the clones are usable
  // right after it.
  const Acad::ErrorStatus es = source->wblockCloneObjects(clones, owner, idMap, AcDb::kDrcIgnore, false);
  if (es != Acad::eOk) {
    CString text;
    text.Format(L"插入块表失败! %d", static_cast<int>(es));
    SL_UIFunction::sendErrorMsg(1000, text);
    return 0;
  }
  CCopyFloorDWG_Control::AfterCopyOneFloor(memo_, idMap);

  AcDbObjectIdArray added, existing;
  // The map also pairs objects that were not cloned, such as a layer the target already had; those
  // must not be taken for added entities.
  for (const AcDbIdPair& pair : idMap.qzPairs())
    if (pair.isCloned() && QzFun::ent::IsObjectValid(pair.value())) added.append(pair.value());
  // Collected after the clone, so the list contains the clones too. They are taken out below, or a
  // copy could be tested against its fellow copies and erased.
  CollectModelSpaceIds(target, existing);
  const std::unordered_set<AcDbObjectId> addedSet(added.begin(), added.end());
  AcDbObjectIdArray others;
  for (const AcDbObjectId& id : existing)
    if (!addedSet.count(id)) others.append(id);
  RemoveOverlaps(others, added, floorId);
  return 1;
}

int CCpmdLogic::CopyToFloors(AcDbObjectIdArray& ids) {
  const int current = CSLComponentManager::Instance()->GetCurFloorID();
  CUIntArray given, chosen;
  given.Add(static_cast<UINT>(current));
  if (!SL_UIFunction::Get_Choose_Floor_QUICKCheck(L"块复制", given, chosen, CopyMode)) return 0;
  CTiming timing(L"跨层块复制", true, L"全局统计", false);

  std::vector<int> written;
  {
    AcAxDocLock lock;
    int sourceFlag = 0;
    AcDbDatabase* source = CFloorDwg_Control::Instance()->GetDWGFileDataBase_FloorID(current, sourceFlag);
    // A non-zero flag means the database was read for this call and is deleted at the end of the
    // block; with 0 it belongs to someone else and is left alone.
    std::unique_ptr<AcDbDatabase> sourceRead(sourceFlag ? source : nullptr);
    if (!source) {
      acutPrintf(L"\n无法读取当前楼层的图纸，未复制。");
      return 1;
    }
    AcDbObjectIdArray hidden;
    GetUpperHiddenIds(ids, hidden);
    QzCls::ent::CUnLockLayer sourceLayers(source);
    CAccessProject_FloorTable floorTable;
    AcDbObjectIdArray copied;
    for (int i = 0; i < chosen.GetSize(); ++i) {
      const int floor = static_cast<int>(chosen[i]);
      // A fresh list per floor, so what is left out for one floor is still offered to the next.
      AcDbObjectIdArray copy(ids);
      if (!floorTable.IsUnderBaseFloor(floor)) QzFun::ent::RemoveObjIdArray(copy, hidden);
      if (HasSeveralFloorCC(floor)) {
        AcDbObjectIdArray several;
        for (const AcDbObjectId& id : copy) {
          int type = -1;
          if (SLPubFun::GetComTypeFromObjId(id, type) && type == kOneStoreyOnly) several.append(id);
        }
        QzFun::ent::RemoveObjIdArray(copy, several);
      }
      if (copy.isEmpty()) continue;
      // An entity is listed once per floor, so one locked entity going to three floors counts as 3
      // in the message below.
      copied.append(copy);
      CString path;
      int targetFlag = 0;
      AcDbDatabase* target = nullptr;
      if (CFloorDwg_Control::Instance()->GetDWGFilePath_FloorID(floor, path))
        target = CFloorDwg_Control::Instance()->GetDWGFileDataBase(path, targetFlag);
      std::unique_ptr<AcDbDatabase> targetRead(targetFlag ? target : nullptr);
      if (!target) {
        acutPrintf(L"\n无法读取楼层%s的图纸，该楼层未复制。", FloorName(floor).GetString());
        continue;
      }
      // The floor's rows change with its drawing's save, or not at all.
      CProjectDbTransaction rows;
      bool ok = rows.IsActive();
      if (ok) {
        // The inner block ends targetLayers before saveAs writes the file.
        QzCls::ent::CUnLockLayer targetLayers(target);
        ok = CopyToFloor(source, copy, target, floor) != 0;
      }
      if (ok) {
        const Acad::ErrorStatus es = target->saveAs(path, true, 29, nullptr);
        if (es != Acad::eOk) {
          acutPrintf(L"\n楼层%s的图纸保存失败(%s)，该楼层未复制。", FloorName(floor).GetString(),
                     target->lastFilerMessage().c_str());
          ok = false;
        }
      } else {
        acutPrintf(L"\n复制至楼层%s失败，该楼层未复制。", FloorName(floor).GetString());
      }
      // The commit waits for the save: when saveAs fails, ok is false and the transaction ends
      // uncommitted.
      if (ok && !rows.Commit()) {
        acutPrintf(L"\n楼层%s的构件数据保存失败(%s)。", FloorName(floor).GetString(), rows.GetLastError().GetString());
        ok = false;
      }
      // Only floors both saved and committed get the second pass below.
      if (ok) written.push_back(floor);
    }
    int locked = 0;
    if (CountLockedIds(locked, copied)) {
      CString text;
      text.Format(L"复制后有%d个构件将被解锁！", locked);
      UIFunction::QZMessageBox(text, L"", 0);
    }
  }

  std::vector<CGjOp*> ops;
  CRegisterForCmd::GetAllSingleForCmd(ops);
  for (int floor : written) {
    // A floor that does not open here keeps its saved copy and only misses the update.
    if (!CFloorDwg_Control::Instance()->OpenDWGFile_FloorID(floor, 1)) continue;
    // Taken after the floor's drawing is opened, since the lock applies to the document current at
    // that moment.
    AcAxDocLock lock;
    AcDbObjectIdArray all;
    // Only floor ids were kept from the first pass, so the update covers the whole model space,
    // not just the clones.
    CollectModelSpaceIds(acdbHostApplicationServices()->workingDatabase(), all);
    CCmdLogic::Instance()->UpdateAfterClone(all, 0);
    CMapA2BArray<CGjOp*, IdArrayPtr> groups;
    // Sorting first lets each operation update all its entities of the floor in one call.
    SLPubFun::SortByGjOp(ops, all, groups, 10);
    for (int g = 0; g < groups.GetSize(); ++g) groups.GetKeyAt(g)->UpDateFromDb(*groups.GetValueAt(g), -1);
  }
  // current is still the floor the command started on, not the last one opened by the loop.
  CFloorDwg_Control::Instance()->CloseOtherFloor_DWG(current, 1);
  return 1;
}
