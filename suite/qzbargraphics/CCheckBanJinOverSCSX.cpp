#include "suite/qzbargraphics/CCheckBanJinOverSCSX.h"

#include "platform/acad/db/open_object.h"
#include "suite/qzentities/Qzentities.h"

namespace {

void Check(std::vector<SLPubFun::ErrorInfo>& found, AcDbDatabase* db, const AcRxClass* hostClass,
           const wchar_t* text) {
  AcArray<AcDbObjectId> bars, hosts;
  SLPubFun::GetObjsOfKey(db, CQzAcBanJin::desc(), bars);
  SLPubFun::GetObjsOfKey(db, hostClass, hosts);
  if (bars.length() == 0 || hosts.length() == 0) return;
  CIdMap map;
  SLPubFun::GetObjIn(bars, hosts, map, -5);
  for (int i = 0; i < map.GetSize(); ++i) {
    const IdArrayPtr& under = map.GetValueAt(i);
    if (!under || under->length() == 0) continue;
    CQzAcBanJin* bar = nullptr;
    if (acdbOpenObject(bar, map.GetKeyAt(i), AcDb::kForRead) != Acad::eOk) continue;
    const int layer = bar->GetBarLayer();
    bar->close();
    if (layer == 0 || layer == 1) continue;
    SLPubFun::ErrorInfo e;
    e.ErrInfo = text;
    e.ObjIds.append(map.GetKeyAt(i));
    e.ObjIds.append((*under)[0]);
    found.push_back(e);
  }
}

}  // namespace

void CCheckBanJinOverSCSX::CheckBanJinOverSCSX(std::vector<SLPubFun::ErrorInfo>& found, AcDbDatabase* db) {
  Check(found, db, CQzAcBan::desc(), L"板筋超过双层双向");
}

void CCheckBanJinOverSCSX::CheckFBanJinOverSCSX(std::vector<SLPubFun::ErrorInfo>& found, AcDbDatabase* db) {
  Check(found, db, CQzAcMtjc::desc(), L"筏板筋超过双层双向");
}
