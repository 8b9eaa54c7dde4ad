#include "suite/qzbeammodel/CLiangExport.h"

#include "suite/qzlogic/QzStackedRepeat.h"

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
