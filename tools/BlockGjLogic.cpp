/*
 * Saves a picked group of components as a drawing of their own and places such a drawing back into
 * the working one. Creation clones the picked entities, plus a temporary vertex at the base point,
 * into a fresh database, attaches the project data of their component ids to the vertex clone and
 * writes the file. Insertion clones them back, lets the user drag them, adds the vertex's data to
 * the project and then changes the clones' component ids from old to new. The vertex thus carries
 * both base point and definitions, and the id lists from the first placement serve all later ones.
 */
#include "tools/BlockGjLogic.h"

#include <memory>

#include "common/RemoveDuplicates.h"
#include "platform/acad/db/host_services.h"
#include "platform/acad/db/open_object.h"
#include "platform/acad/docman/doc_lock.h"
#include "platform/acad/ed/acut_printf.h"
#include "platform/acad/ed/editor_input.h"
#include "suite/qzarxcore/CGUtilDb.h"
#include "suite/qzlogic/CRegistOpSingle.h"
#include "suite/qzarxcore/QzClsCad.h"
#include "suite/qzarxcore/QzFunEnt.h"
#include "suite/qzentities/CQzAcEntity.h"
#include "suite/qzentities/CQzDbVertex.h"
#include "suite/qzlogic/CCmdLogic.h"
#include "suite/qzprojdata/messagebox/UIFunction_MessageBox.h"
#include "suite/qzprojdb/CAccessProject_FloorTable.h"
#include "suite/qzprojdb/CComponentsContainer.h"
#include "suite/qzprojdb/CProjectVar.h"
#include "suite/qzprojdb/CSLComponentManager.h"
#include "suite/qzrebarproj/CEraseEnt.h"
#include "suite/qzrebarproj/CQzDrag.h"
#include "suite/qzrebarproj/CQzKGJDataOp.h"
#include "tools/BlockFolder.h"
#include "common/CompLogic.h"
#include "tools/CpmdLogic.h"
#include "tools/Dialog_KgjCoverMode.h"
#include "common/DocResourceScope.h"

namespace {

constexpr const wchar_t* kVersionKey = L"GangJinVersion";

// A negative id gives 0 but is still written to comId, so the result must be checked before the id
// is used.
int ComIdOf(const AcDbObjectId& id, int& comId) {
  CQzAcEntity* entity = nullptr;
  if (acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk) return 0;
  comId = entity->GetComId();
  entity->close();
  return comId >= 0 ? 1 : 0;
}

CUIntArray ToUint(const AcArray<int>& ids) {
  CUIntArray out;
  for (int v : ids) out.Add(static_cast<UINT>(v));
  return out;
}

}  // namespace

// The function-local static lives until the module ends. It is handed out by reference because
// callers write it too, as CreateBlockGj does after a save.
CString& CBlockGjLogic::RememberedFile() {
  static CString file;
  return file;
}

// The text is stamped into a block on creation and compared on insertion, so changing one of these
// strings makes blocks saved earlier refuse to insert.
CString CBlockGjLogic::GangJinVersionText(int standard) {
  switch (standard) {
    case 0: return L"GangJin03G";
    case 1: return L"GangJin11G";
    case 2: return L"GangJin16G";
    default: return L"";
  }
}

int CBlockGjLogic::GetDefaultBlockName(CString& name) {
  return blockgj::FirstFreeDefaultName(blockgj::ListBlockNames(blockgj::BlockFolder()), name) ? 1 : 0;
}

// Pairs that were not cloned are skipped, since their value is no copy made by this clone call.
// The first vertex clone wins, and vertex stays untouched when the result is 0.
int CBlockGjLogic::FindVertexInMapping(AcDbIdMapping& idMap, AcDbObjectId& vertex) {
  for (const AcDbIdPair& pair : idMap.qzPairs()) {
    if (!pair.isCloned() || !QzFun::ent::IsKindOf(pair.value(), CQzDbVertex::desc())) continue;
    vertex = pair.value();
    return 1;
  }
  return 0;
}

// The ids come by value, so dropping duplicates leaves the caller's list alone. Several entities
// may share one component: ids 7, 7, 9 must ask for the data of 7 and 9 once each.
int CBlockGjLogic::SaveComInfoToVertex(const AcDbObjectId& vertex, AcArray<int> componentIds) {
  RemoveDuplicates(componentIds);
  CQZ_StorageDataSet *s1 = nullptr, *s2 = nullptr, *s3 = nullptr, *s4 = nullptr, *s5 = nullptr;
  if (!CComponentsContainer::GetComponentInfoDataSetArr(ToUint(componentIds), s1, s2, s3, s4, s5)) return 0;
  // The data sets come back as raw pointers that this method must free. The array owns them until
  // return, while s1 to s5 stay usable for the call below.
  std::unique_ptr<CQZ_StorageDataSet> own[] = {std::unique_ptr<CQZ_StorageDataSet>(s1),
                                               std::unique_ptr<CQZ_StorageDataSet>(s2),
                                               std::unique_ptr<CQZ_StorageDataSet>(s3),
                                               std::unique_ptr<CQZ_StorageDataSet>(s4),
                                               std::unique_ptr<CQZ_StorageDataSet>(s5)};
  return QzData::CQzKGJDataOp::SetDataToObj(vertex, s1, s2, s3, s4, s5);
}

bool CBlockGjLogic::AskBlockName(const CString& defaultName, CString& name) {
  const CString folder = blockgj::BlockFolder();
  for (;;) {
    // Declared inside the loop, so each round starts with an empty buffer and a refused answer
    // cannot linger.
    wchar_t answer[kAcedTextBufferSize] = {0};
    const CString prompt = L"\n块构件的名称<默认:" + defaultName + L">:";
    // Esc cancels the creation; only Enter takes the default.
    if (acedGetString(0, prompt, answer) != RTNORM) return false;
    name = answer[0] ? CString(answer) : defaultName;
    // Reached with an empty name only when Enter was pressed and there is no default to take. That
    // ends the question instead of looping.
    if (name.IsEmpty()) return false;
    const CString why = blockgj::CheckBlockName(name);
    if (!why.IsEmpty()) {
      acutPrintf(L"\n%s", why.GetString());
      continue;
    }
    // The folder is listed anew for each answer, so a block added while the prompt was open is
    // noticed. Answering No to the overwrite question falls through to the next round and asks for
    // another name.
    if (!blockgj::ContainsNoCase(blockgj::ListBlockNames(folder), name)) return true;
    if (UIFunction::QZMessageBox(L"块构件\"" + name + L"\"已存在，是否覆盖？", L"", MB_YESNO) == IDYES) return true;
  }
}

// All questions come before the file is written, so a cancel at any of them leaves the block
// folder's files as they were.
int CBlockGjLogic::CreateBlockGj() {
  AcAxDocLock lock;
  AcDbDatabase* working = acdbHostApplicationServices()->workingDatabase();
  if (!working) return 0;
  AcDbObjectIdArray ids;
  if (!CCpmdLogic::SelectComponentsWithRelated(ids)) return 0;
  AcArray<int> comIds;
  for (const AcDbObjectId& id : ids) {
    int comId = -1;
    if (ComIdOf(id, comId)) comIds.append(comId);
  }
  if (ids.isEmpty()) return 0;

  ads_point pt{0, 0, 0};
  if (acedGetPoint(nullptr, L"\n请为构件组指定一基点:", pt) != RTNORM) return 0;
  AcDbObjectId vertexId;
  if (!QzFun::ent::CreateQzDbVertex(AcGePoint3d(pt[0], pt[1], pt[2]), vertexId, working)) {
    acutPrintf(L"\n创建插入点失败,无法完成新建块!\n");
    return 0;
  }
  // The vertex is needed in the working drawing only as a source for the clone. The guard is set
  // up before the next return, so each exit below, success included, takes the vertex out again.
  CEraseEnt eraseVertex(vertexId);
  ids.append(vertexId);

  CString defaultName;
  GetDefaultBlockName(defaultName);
  CString name;
  if (!AskBlockName(defaultName, name)) return 0;
  const CString path = blockgj::BlockPath(blockgj::BlockFolder(true), name);

  // The database is built with its default drawing, because the clones need an existing block
  // table record as owner.
  auto blockDb = std::make_unique<AcDbDatabase>(true, false);
  const CString version = GangJinVersionText(CProjectVar::Instance()->GetGangJinCalMode());
  // A standard outside 0 to 2 has an empty text and ends the creation here, since InsertBlockGj
  // could not accept such a block.
  if (version.IsEmpty() || !QzData::CQzDwgNamedDict::SetData(blockDb.get(), kVersionKey, version)) {
    acutPrintf(L"块构件添加钢筋版本失败！");
    return 0;
  }
  AcDbObjectId owner;
  if (!CCpmdLogic::GetRecordOwnerId(blockDb.get(), owner)) return 0;
  AcDbIdMapping idMap;
  // With kDrcIgnore a table record that already exists in the target is kept and not replaced by
  // the source's. The final false has object references translated within this call, so the clones
  // are complete when it returns.
  if (working->wblockCloneObjects(ids, owner, idMap, AcDb::kDrcIgnore, false) != Acad::eOk) return 0;
  CGjOp* hook = nullptr;
  if (CRegistOpSingle::GetMe(27, hook) && hook) hook->AfterCopyFloor(idMap);
  AcDbObjectId vertexClone;
  // The data must go to the clone, since only that vertex is in the saved drawing; the original is
  // erased on return.
  if (!FindVertexInMapping(idMap, vertexClone)) return 0;
  if (!SaveComInfoToVertex(vertexClone, comIds)) {
    acutPrintf(L"块构件创建失败！");
    return 0;
  }
  // Saving comes last, so a failure in the clone or the data step leaves an existing block of the
  // same name untouched.
  if (blockDb->saveAs(path, true, 29, nullptr) != Acad::eOk) {
    acutPrintf(L"\n块构件保存失败: %s", blockDb->lastFilerMessage().c_str());
    return 0;
  }
  RememberedFile() = path;
  acutPrintf(L"\n块构件\"%s\"已保存。", name.GetString());
  return 1;
}

// The loop does not stop at a hit, so with several vertices the last one in iteration order is
// returned. With none, vertex keeps its value.
int CBlockGjLogic::FindVertexInDb(AcDbDatabase* db, AcDbObjectId& vertex) {
  std::unique_ptr<AcDbBlockTableRecordIterator> it(CGUtilDb::GetModelSpaceRecordIterator(db));
  if (!it) return 0;
  int found = 0;
  for (it->start(); !it->done(); it->step()) {
    AcDbObjectId id;
    if (it->getEntityId(id) == Acad::eOk && QzFun::ent::IsKindOf(id, CQzDbVertex::desc())) {
      vertex = id;
      found = 1;
    }
  }
  return found;
}

int CBlockGjLogic::AppendComInfoFromVertex(const AcDbObjectId& vertex, AcArray<int>& oldIds, AcArray<int>& newIds,
                                           int& coverMode) {
  CQZ_StorageDataSet *s1 = nullptr, *s2 = nullptr, *s3 = nullptr, *s4 = nullptr, *s5 = nullptr;
  const int read = QzData::CQzKGJDataOp::GetDataFrom(vertex, s1, s2, s3, s4, s5);
  // Ownership is taken before the result is looked at, so sets delivered by a read that then
  // reports failure are freed too.
  std::unique_ptr<CQZ_StorageDataSet> own[] = {std::unique_ptr<CQZ_StorageDataSet>(s1),
                                               std::unique_ptr<CQZ_StorageDataSet>(s2),
                                               std::unique_ptr<CQZ_StorageDataSet>(s3),
                                               std::unique_ptr<CQZ_StorageDataSet>(s4),
                                               std::unique_ptr<CQZ_StorageDataSet>(s5)};
  if (read != 1) return 0;
  CStringArray names;
  int onlyNew = 0;
  CComponentsContainer::GetSameComNameAry_Kgj(s1, names, onlyNew);
  // Without clashing names there is nothing to ask, and mode 0 is used with no dialog.
  if (names.IsEmpty()) {
    coverMode = 0;
  } else {
    CDocResourceScope scope;
    CDialog_KgjCoverMode dialog;
    dialog.SetSameNames(names);
    if (onlyNew) dialog.SetOnlyNew();
    // Cancelling leaves coverMode as the caller passed it. InsertBlockGj passes -1 and so can tell
    // this case from a failed append.
    if (dialog.DoModal() != IDOK) return 0;
    coverMode = dialog.GetCoverMode();
  }
  if (coverMode < 0) return 0;
  CUIntArray oldU, newU;
  const int ok = CComponentsContainer::AppendComponentInfoDataSetArr(s1, s2, s3, s4, s5, oldU, newU, coverMode);
  if (ok) {
    // The lists are replaced only after a successful append. Entry i of oldIds belongs to entry i
    // of newIds, which is what RemapComIds relies on.
    oldIds.removeAll();
    newIds.removeAll();
    for (int i = 0; i < oldU.GetSize(); ++i) oldIds.append(static_cast<int>(oldU[i]));
    for (int i = 0; i < newU.GetSize(); ++i) newIds.append(static_cast<int>(newU[i]));
  }
  return ok;
}

// With oldIds {4, 9} and newIds {31, 32}, an entity of component 9 is found at index 1 and gets
// 32. An id not in the list stops the loop with the earlier entities already changed, so the
// caller must discard the whole set on 0.
int CBlockGjLogic::RemapComIds(AcDbObjectIdArray& entities, AcArray<int>& oldIds, AcArray<int>& newIds) {
  if (oldIds.length() != newIds.length()) return 0;
  for (const AcDbObjectId& id : entities) {
    CQzAcEntity* entity = nullptr;
    if (acdbOpenObject(entity, id, AcDb::kForWrite) != Acad::eOk) continue;
    int index = -1;
    const bool found = oldIds.find(entity->GetComId(), index);
    const bool set = found && entity->SetComId(newIds[index]) == Acad::eOk;
    // Closed before the failure return, so that the caller can open the entity again to erase it.
    entity->close();
    if (!set) return 0;
  }
  return CCmdLogic::Instance()->RectifyArea(entities);
}

void CBlockGjLogic::InsertBlockGj(const CString& path, AcDbDatabase* blockDb) {
  QzCls::cad::CDocLock lock;
  if (!blockDb) return;
  const CString expected = GangJinVersionText(CProjectVar::Instance()->GetGangJinCalMode());
  if (expected.IsEmpty()) return;
  CString version;
  // A block without a stamp is refused just like one with another standard's stamp.
  if (!QzData::CQzDwgNamedDict::GetData(blockDb, kVersionKey, version) || version != expected) {
    UIFunction::QZMessageBox(L"块构件钢筋版本与当前工程不符!", L"", 0);
    return;
  }
  AcDbObjectIdArray source;
  CCompLogic::Instance()->CollectComEntIds(blockDb, source);
  CAccessProject_FloorTable floors;
  // Unless the current floor is under the base floor, the ids reported as hidden are dropped from
  // the source list, so they are never cloned.
  if (!floors.IsUnderBaseFloor(CSLComponentManager::Instance()->GetCurFloorID())) {
    AcDbObjectIdArray hidden;
    CCpmdLogic::GetUpperHiddenIds(source, hidden);
    QzFun::ent::RemoveObjIdArray(source, hidden);
  }
  AcDbObjectId vertex;
  if (!FindVertexInDb(blockDb, vertex)) return;
  AcDbDatabase* working = acdbHostApplicationServices()->workingDatabase();
  AcDbObjectId owner;
  if (!working || !CCpmdLogic::GetRecordOwnerId(working, owner)) return;

  // These live outside the loop because only the first placement fills them; the later ones reuse
  // the same id pairs.
  AcArray<int> oldIds, newIds;
  int coverMode = -1;
  // The loop has no end condition: it runs until the drag returns something other than RTNORM or a
  // step fails. Each round clones afresh from the block's database.
  for (int placement = 0;; ++placement) {
    AcDbIdMapping idMap;
    if (blockDb->wblockCloneObjects(source, owner, idMap, AcDb::kDrcIgnore, false) != Acad::eOk) return;
    CGjOp* hook = nullptr;
    if (CRegistOpSingle::GetMe(27, hook) && hook) hook->AfterCopyFloor(idMap);
    AcDbObjectIdArray clones, vertices;
    for (const AcDbIdPair& pair : idMap.qzPairs()) {
      if (!pair.isCloned()) continue;
      // The mapping may also hold clones that are neither component nor vertex; they go into
      // neither list and are not dragged.
      if (CCompLogic::Instance()->IsComEntity(pair.value())) clones.append(pair.value());
      else if (QzFun::ent::IsKindOf(pair.value(), CQzDbVertex::desc())) vertices.append(pair.value());
    }
    // Every vertex clone goes again, however the placement ends.
    CEraseEnt eraseVertices(vertices);
    AcGePoint3d base;
    if (vertices.isEmpty() || !CCompLogic::Instance()->GetVertexCent(vertices.last(), base))
      base = AcGePoint3d(0, 0, 0);
    for (const AcDbObjectId& id : clones) {
      CQzAcEntity* entity = nullptr;
      if (acdbOpenObject(entity, id, AcDb::kForWrite) != Acad::eOk) continue;
      entity->SetGjLocked(false);
      entity->close();
    }
    AcGePoint3d picked;
    const int rc = CQzDrag::DbObjDragGen(clones, base, 0, picked);
    // Ending the drag removes only the clones of this round; the copies placed before stay.
    if (rc != RTNORM) {
      QzFun::ent::Erase(clones, true);
      return;
    }
    QzFun::ent::Move(clones, base, picked);
    // The definitions are added once, after the first point is picked: a drag cancelled at once
    // leaves the project unchanged, and further clicks do not add the same definitions again.
    if (placement == 0 && !AppendComInfoFromVertex(vertices.isEmpty() ? AcDbObjectId() : vertices.last(), oldIds,
                                                   newIds, coverMode)) {
      QzFun::ent::Erase(clones, true);
      if (coverMode >= 0) acutPrintf(L"\n块构件的构件定义无法加入工程，未插入。");
      return;
    }
    if (!RemapComIds(clones, oldIds, newIds)) {
      // A copy that would point at unrelated components must not stay.
      QzFun::ent::Erase(clones, true);
      acutPrintf(L"\n块构件插入失败: 构件编号无法对应。");
      return;
    }
    CCmdLogic::Instance()->UpdateAfterClone(clones, 1);
  }
}
