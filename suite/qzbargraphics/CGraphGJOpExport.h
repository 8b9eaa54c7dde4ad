// The rebar graphics' exports.
//
// Individually adjusted rebar of walls and columns: this drawing model
// keeps none, so there is no set to read. The in-situ annotations of a
// beam are the span values its CQzAcLiangZZ carries (CQzAcLiangKua).
#pragma once
#include <memory>
#include <vector>

#include "platform/acad/db/database.h"
#include "suite/qzcadcore/CGeBorder.h"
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

  // ---- model check: beams and slabs (CGraphGJOpExport_Spans.cpp) ----
  // The slab rebar lying on a slab: the CQzAcBanJin entities of the slab's
  // drawing on its level whose region overlaps the slab's outline by more
  // than 5 mm, in drawing order. The number appended.
  static int GetBanJinOnBan(const AcDbObjectId& slab, AcArray<AcDbObjectId>& bars);
  // The web height (腹板高度) of a beam span, mm: the drawn piece's height
  // (top less bottom elevation) less the thickest slab or raft it meets
  // (whose outline lies within half the piece's width, plus 1 mm, of the
  // span's middle point and whose top lies within the piece's height);
  // the whole height when it meets none. Rounded to whole millimetres; 0
  // when the piece's elevations cannot be read.
  static int GetHW(const AcArray<AcDbObjectId>& slabs, const AcArray<AcDbObjectId>& rafts, const CGeBorder& span,
                   const AcDbObjectId& piece);
};

// The beam logic of the rebar graphics.
class CLiangLogic {
 public:
  static CLiangLogic* Instance();
  // 1 and the piece whose centre line lies nearest the point in plan (the
  // first of equals); 0 when no piece opens.
  int GetClosestLiang(const AcGePoint3d& point, const AcArray<AcDbObjectId>& pieces, AcDbObjectId& closest) const;
};
