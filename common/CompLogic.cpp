#include "common/CompLogic.h"
#include <vector>
#include <algorithm>

#include <memory>

#include "platform/acad/db/block_table.h"
#include "platform/acad/db/open_object.h"
#include "suite/qzarxcore/CGUtilDb.h"
#include "suite/qzarxcore/QzFunEnt.h"
#include "suite/qzentities/CQzAcEntity.h"
#include "suite/qzentities/CQzDbVertex.h"
#include "suite/qzlogic/CDataTransportManager.h"
#include "suite/qzlogic/SLPubFun.h"
#include "suite/qzopeningmodel/CDWHExport.h"
#include "suite/qzprojdb/CSLComponentManager.h"

CCompLogic* CCompLogic::Instance() {
  // Lives as long as the module: it goes only when the module is unloaded.
  static CCompLogic instance;
  return &instance;
}

int CCompLogic::CollectComEntIds(AcDbDatabase* db, AcDbObjectIdArray& ids) {
  if (db == nullptr) return 0;
  std::unique_ptr<AcDbBlockTableRecordIterator> it(CGUtilDb::GetModelSpaceRecordIterator(db));
  if (!it) return 0;
  for (it->start(true, true); !it->done(); it->step(true, true)) {
    AcDbObjectId id;
    if (it->getEntityId(id) != Acad::eOk || !QzFun::ent::IsObjectValid(id)) return 0;
    AcDbEntity* ent = nullptr;
    if (acdbOpenObject(ent, id, AcDb::kForRead, false) != Acad::eOk) continue;
    const bool wanted = !ent->isErased() && (CQzAcEntity::cast(ent) != nullptr || CQzDbVertex::cast(ent) != nullptr);
    ent->close();
    if (wanted) ids.append(id);
  }
  return 1;
}

int CCompLogic::IsComEntity(AcDbObjectId id) {
  if (!QzFun::ent::IsObjectValid(id)) return 0;
  AcDbObject* obj = nullptr;
  if (acdbOpenAcDbObject(obj, id, AcDb::kForRead, false) != Acad::eOk) return 0;
  const int yes = !obj->isErased() && CQzAcEntity::cast(obj) != nullptr ? 1 : 0;
  obj->close();
  return yes;
}

int CCompLogic::GetVertexCent(AcDbObjectId id, AcGePoint3d& centre) {
  if (!QzFun::ent::IsObjectValid(id)) return 0;
  AcDbObject* obj = nullptr;
  if (acdbOpenAcDbObject(obj, id, AcDb::kForRead, false) != Acad::eOk) return 0;
  int found = 0;
  if (const CQzDbVertex* vertex = CQzDbVertex::cast(obj)) {
    centre = vertex->GetCent();
    found = 1;
  }
  obj->close();
  return found;
}

void CCompLogic::GetDoorWindowIds(AcDbObjectIdArray& ids) {
  // One walk over the drawing instead of one per opening type; the ids come
  // grouped by type (601 first) as a walk per type gives them.
  AcDbObjectIdArray all;
  SLPubFun::GetObjsOfKey(nullptr, CQzAcEntity::desc(), all);
  std::vector<std::pair<int, AcDbObjectId>> openings;
  for (const AcDbObjectId& id : all) {
    const int type = SLPubFun::GetComTypeOfObj(id);
    if (type >= 601 && type <= 605) openings.emplace_back(type, id);
  }
  std::stable_sort(openings.begin(), openings.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& opening : openings) ids.append(opening.second);
}

namespace {

int ComTypeOf(const AcDbObjectId& id) {
  int comId = -1;
  SLPubFun::GetComIdFromObjId(id, comId);
  return comId >= 0 ? CSLComponentManager::Instance()->GetComType(comId) : 0;
}

}  // namespace

int CCompLogic::IsInnerWall(AcDbObjectId id) {
  const int type = ComTypeOf(id);
  return type == 303 || type == 305 ? 1 : 0;
}

int CCompLogic::IsOuterWall(AcDbObjectId id) {
  const int type = ComTypeOf(id);
  return type == 302 || type == 304 ? 1 : 0;
}

int CCompLogic::SumOpenings(const OpeningRule& rule, double& sum) {
  sum = 0.0;
  AcDbObjectIdArray ids;
  GetDoorWindowIds(ids);
  for (const AcDbObjectId& id : ids) {
    const int type = ComTypeOf(id);
    if (type < rule.firstType || type > rule.lastType) continue;
    AcDbObjectId host;
    CDWHExport::GetDWHAttachObj(id, host);
    const bool counted = host.isNull() ? rule.unhosted : (rule.inner && IsInnerWall(host)) || (rule.outer && IsOuterWall(host));
    if (!counted) continue;
    double value = 0.0;
    int ok = 0;
    switch (rule.measure) {
      case Measure::Area: ok = CDWHExport::GetDWHArea(id, value); break;
      case Measure::Girth: ok = CDWHExport::GetDWHGirth(id, value); break;
      case Measure::SideLength: ok = CDWHExport::GetDWHSideLength(id, value); break;
    }
    if (ok) sum += value;
  }
  return 1;
}

// Wall holes and the other openings (603 to 605) count unhosted only with
// the outer walls; unhosted doors and windows count with both kinds.
int CCompLogic::GetInnerWallOpeningArea(double& sum) { return SumOpenings({603, 605, true, false, false, Measure::Area}, sum); }
int CCompLogic::GetInnerWallOpeningGirth(double& sum) { return SumOpenings({603, 605, true, false, false, Measure::Girth}, sum); }
int CCompLogic::GetOuterWallOpeningArea(double& sum) { return SumOpenings({603, 605, false, true, true, Measure::Area}, sum); }
int CCompLogic::GetOuterWallOpeningGirth(double& sum) { return SumOpenings({603, 605, false, true, true, Measure::Girth}, sum); }
int CCompLogic::GetOuterWallWindowArea(double& sum) { return SumOpenings({602, 602, false, true, true, Measure::Area}, sum); }
int CCompLogic::GetOuterWallWindowGirth(double& sum) { return SumOpenings({602, 602, false, true, true, Measure::Girth}, sum); }
int CCompLogic::GetOuterWallDoorArea(double& sum) { return SumOpenings({601, 601, false, true, true, Measure::Area}, sum); }
int CCompLogic::GetOuterWallDoorSideLength(double& sum) { return SumOpenings({601, 601, false, true, true, Measure::SideLength}, sum); }
int CCompLogic::GetInnerWallWindowArea(double& sum) { return SumOpenings({602, 602, true, false, true, Measure::Area}, sum); }
int CCompLogic::GetInnerWallWindowGirth(double& sum) { return SumOpenings({602, 602, true, false, true, Measure::Girth}, sum); }
int CCompLogic::GetInnerWallDoorArea(double& sum) { return SumOpenings({601, 601, true, false, true, Measure::Area}, sum); }
int CCompLogic::GetInnerWallDoorSideLength(double& sum) { return SumOpenings({601, 601, true, false, true, Measure::SideLength}, sum); }
