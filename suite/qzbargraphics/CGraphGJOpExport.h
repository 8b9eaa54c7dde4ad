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
  // Duplicate hanger bars (CQzAcDiaoJin) of the database by the
  // stacked-duplicate rule; the masonry tie bars have no class here.
  static void JudgeRepeat_DiaoJin(std::vector<SLPubFun::ErrorInfo>& found, AcDbDatabase* db);
  static void JudgeRepeat_Qtjj(std::vector<SLPubFun::ErrorInfo>&, AcDbDatabase*) {}

  // ---- model check: beams and slabs (CGraphGJOpExport_Spans.cpp) ----
  // The slab rebar lying on a slab: the CQzAcBanJin entities of the slab's
  // drawing on its level whose region overlaps the slab's outline by more
  // than 5 mm, in drawing order. The number appended.
  static int GetBanJinOnBan(const AcDbObjectId& slab, AcArray<AcDbObjectId>& bars);
};
