// The rebar graphics' exports.
//
// Individually adjusted rebar of walls and columns: this drawing model
// keeps none, so there is no set to read. The in-situ annotations of a
// beam are the span values its CQzAcLiangZZ carries (CQzAcLiangKua).
#pragma once
#include <memory>
#include <vector>

#include "platform/acad/db/database.h"
#include "suite/qzlogic/SLPubFun.h"
#include "suite/qztables/NDataModelDataSet.h"

class CParms;

class CGraphGJOpExport {
 public:
  // Fields "parmname", "parmvalue", "parmdisplayname", "datatype"; null:
  // the entity has no adjusted rebar.
  static std::unique_ptr<NDataModelDataSet> GetQiangGjInfoDataSet(const AcDbObjectId& wall);
  static std::unique_ptr<NDataModelDataSet> GetZhuGjInfoDataSet(const AcDbObjectId& column);
  // One field per span parameter that any span of the beam has (in the
  // order first met), one row per span from 1; a span without a field reads
  // "". Null when the id is no CQzAcLiangZZ or does not open.
  static std::unique_ptr<NDataModelDataSet> GetLiangPFDataSet(const AcDbObjectId& zz, const AcArray<int>& spans,
                                                              CParms* parms);
  // Duplicate rebar of the database by the stacked-duplicate rule
  // (QzFindStackedRepeatsIn): hanger bars (CQzAcDiaoJin); masonry tie
  // bars (type 312); support bars on slabs (which 0, CQzAcChengJin) or on
  // rafts (1, CQzAcChengJin_FB); the entities of one operator kind.
  static void JudgeRepeat_DiaoJin(std::vector<SLPubFun::ErrorInfo>& found, AcDbDatabase* db);
  static void JudgeRepeat_Qtjj(std::vector<SLPubFun::ErrorInfo>& found, AcDbDatabase* db);
  static void JudgeRepeat_CJ(int which, std::vector<SLPubFun::ErrorInfo>& found, AcDbDatabase* db);
  static void JudgeSteelRepeat_Comn(int kind, std::vector<SLPubFun::ErrorInfo>& found, AcDbDatabase* db);

  // The components under a slab-rebar entity: the area components of its
  // drawing that are no rebar (slabs, rafts, rooms ...) whose plan outline
  // overlaps the rebar's region by more than 5 mm, in drawing order. 1
  // when there is one.
  static int GetBanOnBanJin(const AcDbObjectId& banJin, AcArray<AcDbObjectId>& ids);
  // The same for many slab-rebar entities of one drawing at once, with one
  // walk of its area components and one index over them: every id of
  // banJins is a key of under, in order, with what lies under it (empty for
  // an id that is no slab rebar).
  static void GetBanOnBanJin(const AcArray<AcDbObjectId>& banJins, CIdMap& under);
  // 1 and the two beams a hanger (CQzAcDiaoJin) ties: the main beam's drawn
  // piece and the secondary beam. 0 for an id that is no hanger or keeps
  // no beams.
  static int GetDJXData(const AcDbObjectId& hanger, AcDbObjectId& mainBeam, AcDbObjectId& secondaryBeam);
};
