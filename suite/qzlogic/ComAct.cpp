#include "suite/qzlogic/ComAct.h"

#include <map>

#include "suite/qzarxcore/CQzAcDbOpenAction.h"
#include "suite/qzentities/Qzentities.h"
#include "suite/qzlogic/SLPubFun.h"
#include "suite/qzprojdb/CSLComponentManager.h"

namespace ComAct {

CString GetComLayer(int comId, const wchar_t* deflt) {
  static const std::map<int, const wchar_t*> layers{{1, L"QZ_梁"},   {2, L"QZ_柱"},   {3, L"QZ_墙"},
                                                    {4, L"QZ_板"},   {5, L"QZ_基础"}, {6, L"QZ_门窗"}};
  const int type = comId >= 0 ? CSLComponentManager::Instance()->GetComType(comId) : 0;
  const auto it = layers.find(type / 100);
  return it != layers.end() && type > 0 ? CString(it->second) : CString(deflt ? deflt : L"");
}

int RefreshJZBZOfComId(AcDbDatabase* db, const std::vector<int>& comIds) {
  std::map<int, AcArray<AcDbObjectId>> entities;
  SLPubFun::GetObjsOfComId(db, comIds, entities);
  int count = 0;
  for (const auto& [comId, ids] : entities) count += ids.length();
  return count;
}

int GetGjName(const AcDbObjectId& id, CString& name) {
  int comId = -1;
  CString label;
  {
    TQzAcDbOpenAcTion<CQzAcEntity> ent(id);
    if (!ent) return 0;
    comId = ent->GetComId();
    label = ent->GetName();
  }
  const CString known = comId >= 0 ? CSLComponentManager::Instance()->GetComName(comId) : CString();
  name = known.IsEmpty() ? label : known;
  return 1;
}

int GetWidth(const AcDbObjectId& id, double& width) {
  CQzAcDbOpenAction open;
  if (open.OpenEntity(id) != Acad::eOk) return 0;
  const AcDbEntity* e = open.GetEntity();
  if (const auto* one = CQzAcOneLineEnt::cast(e)) width = one->GetWidth();
  else if (const auto* multi = CQzAcMultiLineEnt::cast(e)) width = multi->GetWidth();
  else if (const auto* dot = CQzAcDotEnt::cast(e)) width = dot->GetWidth();
  else if (const auto* area = CQzAcAreaEnt::cast(e)) width = area->GetHD();
  else return 0;
  return 1;
}

int GetWidth(const AcDbObjectId& id, double& w1, double& w2) {
  CQzAcDbOpenAction open;
  if (open.OpenEntity(id) != Acad::eOk) return 0;
  const AcDbEntity* e = open.GetEntity();
  double w = 0.0;
  if (const auto* one = CQzAcOneLineEnt::cast(e)) w = one->GetWidth();
  else if (const auto* multi = CQzAcMultiLineEnt::cast(e)) w = multi->GetWidth();
  else return 0;
  w1 = w;
  w2 = w / 2.0;
  return 1;
}

}  // namespace ComAct
