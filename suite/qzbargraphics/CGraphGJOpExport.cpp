#include "suite/qzbargraphics/CGraphGJOpExport.h"

#include <algorithm>
#include <unordered_map>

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

namespace {

// The area components of the drawing that are no rebar: what may lie under
// slab rebar.
void AreasUnderRebar(AcDbDatabase* db, AcArray<AcDbObjectId>& under) {
  AcArray<AcDbObjectId> areas;
  SLPubFun::GetObjsOfKey(db, CQzAcAreaEnt::desc(), areas);
  for (const AcDbObjectId& id : areas) {
    CQzAcDbOpenAction open;
    if (open.OpenEntity(id) == Acad::eOk && !CQzAcSteelBarEnt::cast(open.GetEntity())) under.append(id);
  }
}

constexpr double kUnderRebar = -5.0;

}  // namespace

int CGraphGJOpExport::GetBanOnBanJin(const AcDbObjectId& banJin, AcArray<AcDbObjectId>& ids) {
  {
    TQzAcDbOpenAcTion<CQzAcBanJin> bar(banJin);
    if (!bar) return 0;
  }
  AcArray<AcDbObjectId> under;
  AreasUnderRebar(banJin.database(), under);
  const int before = ids.length();
  SLPubFun::GetObjIn(banJin, under, ids, kUnderRebar);
  return ids.length() > before ? 1 : 0;
}

void CGraphGJOpExport::GetBanOnBanJin(const AcArray<AcDbObjectId>& banJins, CIdMap& under) {
  under.RemoveAll();
  AcArray<AcDbObjectId> rebar;
  AcDbDatabase* db = nullptr;
  for (const AcDbObjectId& id : banJins) {
    TQzAcDbOpenAcTion<CQzAcBanJin> bar(id);
    if (!bar) continue;
    rebar.append(id);
    if (!db) db = id.database();
  }
  CIdMap found;
  if (db) {
    AcArray<AcDbObjectId> areas;
    AreasUnderRebar(db, areas);
    SLPubFun::GetObjIn(rebar, areas, found, kUnderRebar);
  }
  std::unordered_map<AcDbObjectId, int> at;
  for (int i = 0; i < found.GetSize(); ++i) at.emplace(found.GetKeyAt(i), i);
  under.Reserve(banJins.length());
  for (const AcDbObjectId& id : banJins) {
    const auto it = at.find(id);
    under.Add(id, it != at.end() && found.GetValueAt(it->second) ? found.GetValueAt(it->second)
                                                                 : IdArrayPtr(new AcArray<AcDbObjectId>()));
  }
}

int CGraphGJOpExport::GetDJXData(const AcDbObjectId& hanger, AcDbObjectId& mainBeam, AcDbObjectId& secondaryBeam) {
  TQzAcDbOpenAcTion<CQzAcDiaoJin> bars(hanger);
  return bars ? bars->GetBeams(mainBeam, secondaryBeam) : 0;
}
