#include "suite/qzbargraphics/CGraphGJOpExport.h"

#include <algorithm>

#include "suite/qzarxcore/CQzAcDbOpenAction.h"
#include "suite/qzentities/Qzentities.h"
#include "suite/qzlogic/QzStackedRepeat.h"

std::unique_ptr<NDataModelDataSet> CGraphGJOpExport::GetQiangGjInfoDataSet(const AcDbObjectId&) { return nullptr; }
std::unique_ptr<NDataModelDataSet> CGraphGJOpExport::GetZhuGjInfoDataSet(const AcDbObjectId&) { return nullptr; }

std::unique_ptr<NDataModelDataSet> CGraphGJOpExport::GetLiangPFDataSet(const AcDbObjectId& zz, const AcArray<int>&,
                                                                      CParms*) {
  TQzAcDbOpenAcTion<CQzAcLiangZZ> beam(zz, AcDb::kForRead, false, "CGraphGJOpExport", __LINE__);
  if (!beam) return nullptr;
  auto set = std::make_unique<NDataModelDataSet>();
  std::vector<CString> fields;
  for (int k = 0; k < beam->GetKuaCount(); ++k)
    for (const auto& entry : beam->GetKua(k)->GetValues()) {
      const auto& name = entry.first;
      if (std::none_of(fields.begin(), fields.end(), [&](const CString& f) { return f.CompareNoCase(name) == 0; })) {
        fields.push_back(name);
        set->AddField(name, ftString);
      }
    }
  for (int k = 0; k < beam->GetKuaCount(); ++k) {
    const int row = set->InsertRow(0);
    for (const CString& f : fields) {
      CString v;
      beam->GetKua(k)->GetValue(f.GetString(), v);
      set->SetAsString(f.GetString(), row, v.GetString());
    }
  }
  return set;
}

void CGraphGJOpExport::JudgeRepeat_DiaoJin(std::vector<SLPubFun::ErrorInfo>& found, AcDbDatabase* db) {
  AcArray<AcDbObjectId> ids;
  SLPubFun::GetObjsOfKey(db, CQzAcDiaoJin::desc(), ids);
  QzFindStackedRepeatsIn(ids, found);
}

void CGraphGJOpExport::JudgeRepeat_Qtjj(std::vector<SLPubFun::ErrorInfo>& found, AcDbDatabase* db) {
  AcArray<AcDbObjectId> ids;
  SLPubFun::GetObjsOfComtype(db, 312, ids);
  QzFindStackedRepeatsIn(ids, found);
}

void CGraphGJOpExport::JudgeRepeat_CJ(int which, std::vector<SLPubFun::ErrorInfo>& found, AcDbDatabase* db) {
  AcArray<AcDbObjectId> ids;
  SLPubFun::GetObjsOfKey(db, which == 1 ? CQzAcChengJin_FB::desc() : CQzAcChengJin::desc(), ids);
  QzFindStackedRepeatsIn(ids, found);
}

void CGraphGJOpExport::JudgeSteelRepeat_Comn(int kind, std::vector<SLPubFun::ErrorInfo>& found, AcDbDatabase* db) {
  if (kind < 0) return;
  AcArray<AcDbObjectId> ids;
  SLPubFun::GetObjsOfKey(db, std::vector<int>{kind}, ids);
  QzFindStackedRepeatsIn(ids, found);
}

int CGraphGJOpExport::GetBanOnBanJin(const AcDbObjectId& banJin, AcArray<AcDbObjectId>& ids) {
  AcDbDatabase* db = nullptr;
  {
    TQzAcDbOpenAcTion<CQzAcBanJin> bar(banJin);
    if (!bar) return 0;
    db = banJin.database();
  }
  AcArray<AcDbObjectId> areas, under;
  SLPubFun::GetObjsOfKey(db, CQzAcAreaEnt::desc(), areas);
  for (const AcDbObjectId& id : areas) {
    CQzAcDbOpenAction open;
    if (open.OpenEntity(id) == Acad::eOk && !CQzAcSteelBarEnt::cast(open.GetEntity())) under.append(id);
  }
  const int before = ids.length();
  SLPubFun::GetObjIn(banJin, under, ids, -5.0);
  return ids.length() > before ? 1 : 0;
}

int CGraphGJOpExport::GetDJXData(const AcDbObjectId& hanger, AcDbObjectId& mainBeam, AcDbObjectId& secondaryBeam) {
  TQzAcDbOpenAcTion<CQzAcDiaoJin> bars(hanger);
  return bars ? bars->GetBeams(mainBeam, secondaryBeam) : 0;
}
