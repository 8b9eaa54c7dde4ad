/*
 * Builds the list of component types to choose from and keeps copies of another floor's components
 * in a container entity of the working drawing. The tree functions work on plain lists and touch
 * no drawing. Clearing and building both look up the first container through FirstContainer, so
 * they act on the same one. BuildFloorReference only adds to it; to replace a reference, call
 * ClearReferenceContainer first.
 */
#include "tools/FloorReference.h"

#include <algorithm>
#include <map>

#include "platform/acad/db/host_services.h"
#include "platform/acad/docman/doc_lock.h"
#include "platform/text/crt.h"
#include "suite/qzarxcore/CGUtilDb.h"
#include "suite/qzarxcore/CQzAcDbOpenAction.h"
#include "suite/qzarxcore/QzLayer.h"
#include "suite/qzcomps/CGJType_ListArray.h"
#include "suite/qzentities/CQzAcGjczEntContainer.h"
#include "suite/qzentities/CQzAcLiang.h"
#include "suite/qzlogic/SLPubFun.h"
#include "suite/qzshared/paths/qzmfc_ini.h"
#include "suite/qzshared/paths/qzmfc_paths.h"
#include "suite/qzshared/paths/qzmfc_split.h"

namespace floorref {

std::vector<int> ParseExcluded(const CString& value) {
  CStringArray parts;
  QzMfc::Fun::SplitCString(value, parts, L";");
  std::vector<int> excluded;
  for (int i = 0; i < parts.GetSize(); ++i) {
    CString part = parts[i];
    part.Trim();
    // Blank parts must be skipped because _wtoi turns them into 0: "302; ;303" gives 302 and 303,
    // not an extra 0.
    if (!part.IsEmpty()) excluded.push_back(_wtoi(part));
  }
  return excluded;
}

CString ReadNoNeedComType() {
  CString value = L"1";
  QzMfc::Fun::ReadIniFileInfo(L"Globe", L"NoNeedComType", value,
                              QzMfc::Fun::GetSysDataPath() + L"\\SysData\\Qzconfig.ini");
  return value;
}

std::vector<TypeTreeItem> BuildTypeTree(const CStringArray& codes, const std::vector<int>& excluded,
                                        const std::function<bool(const CString&, CString&)>& name) {
  std::vector<TypeTreeItem> items;
  std::map<int, int> familyItem;  // family -> index of its head's item
  for (int i = 0; i < codes.GetSize(); ++i) {
    const int code = _wtoi(codes[i]);
    if (std::find(excluded.begin(), excluded.end(), code) != excluded.end()) continue;
    CString text;
    if (!name(codes[i], text)) text = codes[i];
    // Integer division drops the last two digits: 313 becomes 300, and 300 stays 300, which marks
    // it as the head.
    const int family = code / 100 * 100;
    if (code == family) {
      familyItem[family] = static_cast<int>(items.size());
      items.push_back({-1, text, code});
      continue;
    }
    // Parents are resolved in one pass, so the order of codes matters: 301, 300, 302 get the
    // parents -1, -1 and 1. An excluded head likewise leaves its whole family under the root.
    const auto head = familyItem.find(family);
    items.push_back({head == familyItem.end() ? -1 : head->second, text, code});
  }
  return items;
}

void ExpandWallGroups(std::vector<int>& types) {
  // Groups are tested against the ticks as they came in, so a member added for one group cannot
  // trigger the other.
  const std::vector<int> ticked = types;
  for (int group : {313, 314}) {
    if (std::find(ticked.begin(), ticked.end(), group) == ticked.end()) continue;
    const CArray<int> members = CGJ_GJType_ListArray::GroupMembers(group);
    for (int i = 0; i < members.GetSize(); ++i)
      if (std::find(types.begin(), types.end(), members[i]) == types.end()) types.push_back(members[i]);
  }
}

int IsCurrentBaseLevel(int floorId, int currentFloorId, int currentLevel) {
  return floorId == currentFloorId && currentLevel == 0 ? 1 : 0;
}

namespace {

AcDbObjectId FirstContainer(AcDbDatabase* db) {
  AcArray<AcDbObjectId> ids;
  SLPubFun::GetObjsOfKey(db, CQzAcGjczEntContainer::desc(), ids);
  return ids.isEmpty() ? AcDbObjectId() : ids[0];
}

}  // namespace

int ClearReferenceContainer() {
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  const AcDbObjectId id = FirstContainer(db);
  if (id.isNull()) return 0;
  AcAxDocLock lock(db);
  TQzAcDbOpenAcTion<CQzAcGjczEntContainer> container(id, AcDb::kForWrite);
  if (!container) return 0;
  // Counted before RemoveAll, which would leave nothing to count.
  const int removed = container->GetCount();
  container->RemoveAll();
  return removed;
}

// Works entity by entity: one that cannot be opened, cloned or appended is skipped and the rest go
// on, so the result may be smaller than the number of ids.
int BuildFloorReference(const AcDbObjectIdArray& ids, int level, bool sourceIsLive) {
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  if (!db) return 0;
  AcDbObjectId containerId = FirstContainer(db);
  if (containerId.isNull()) {
    auto* fresh = new CQzAcGjczEntContainer();
    if (!CGUtilDb::append(fresh, containerId, db)) {
      delete fresh;
      return 0;
    }
  }
  QzLayer::SetLayer(containerId, kQzReferenceLayer, 7);
  int added = 0;
  for (const AcDbObjectId& id : ids) {
    CQzAcEntity* copy = nullptr;
    bool beam = false;
    {
      // The inner scope ends this opening of the source before a beam is opened again for write
      // below.
      TQzAcDbOpenAcTion<CQzAcEntity> source(id);
      if (!source) continue;
      copy = CQzAcEntity::cast(static_cast<AcRxObject*>(source->clone()));
      beam = source->isKindOf(CQzAcLiang::desc());
    }
    if (!copy) continue;
    TQzAcDbOpenAcTion<CQzAcGjczEntContainer> container(containerId, AcDb::kForWrite);
    if (!container || !container->Append(copy)) {
      // Until Append succeeds the copy belongs to this function, which must delete it.
      delete copy;
      continue;
    }
    // Marked only once its copy is in the container, so a beam that failed to copy stays unmarked.
    if (beam && !sourceIsLive) {
      TQzAcDbOpenAcTion<CQzAcLiang> source(id, AcDb::kForWrite);
      if (source) source->SetRecognise(1);
    }
    copy->SetLevel(level);
    copy->setColorIndex(9);
    ++added;
  }
  return added;
}

}  // namespace floorref
