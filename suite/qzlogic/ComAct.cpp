#include "suite/qzlogic/ComAct.h"

#include "suite/qzarxcore/CQzAcDbOpenAction.h"
#include "suite/qzentities/Qzentities.h"
#include "suite/qzprojdb/CSLComponentManager.h"

int ComAct::GetGjName(const AcDbObjectId& id, CString& name) {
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

int ComAct::GetWidth(const AcDbObjectId& id, double& width) {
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

int ComAct::GetWidth(const AcDbObjectId& id, double& w1, double& w2) {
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
