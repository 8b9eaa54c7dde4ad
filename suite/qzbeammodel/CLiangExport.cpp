#include "suite/qzbeammodel/CLiangExport.h"

#include "suite/qzarxcore/CQzAcDbOpenAction.h"
#include "suite/qzentities/Qzentities.h"
#include "suite/qzlogic/QzStackedRepeat.h"
#include "suite/qzrebarproj/GroupFun.h"

int CLiangExport::GetComId(const AcDbObjectId& id) {
  int comId = -1;
  SLPubFun::GetComIdFromObjId(id, comId);
  return comId;
}

void CLiangExport::GetRepeated_Liang(std::vector<SLPubFun::ErrorInfo>& found) { QzFindStackedRepeats({28}, found); }

void CLiangExport::GetRepeated_LianLiang(std::vector<SLPubFun::ErrorInfo>& found) {
  QzFindStackedRepeats({30}, found);
}

void CBanExport::GetBanRepeated(std::vector<SLPubFun::ErrorInfo>& found) { QzFindStackedRepeats({20}, found); }

void CBanExport::GetMTJCRepeated(std::vector<SLPubFun::ErrorInfo>&) {}

int CLiangExport::GetLiang(const AcDbObjectId& beam, AcArray<AcDbObjectId>& pieces) {
  {
    TQzAcDbOpenAcTion<CQzAcLiangZZ> zz(beam);
    if (!zz) return 0;
  }
  AcDbObjectId group;
  AcArray<AcDbObjectId> members;
  if (!GroupFun::GetGroup(beam, group, members)) return 0;
  int added = 0;
  for (const AcDbObjectId& id : members) {
    if (id == beam) continue;
    TQzAcDbOpenAcTion<CQzAcLiang> piece(id);
    if (!piece) continue;
    pieces.append(id);
    ++added;
  }
  return added;
}
