// The miscellaneous-component model's areas of the working drawing, m2.
#pragma once
#include <vector>

#include "suite/qzlogic/SLPubFun.h"

class CModelScatterExport {
 public:
  // The building area: the plan inside the outer-wall outline (outer faces
  // of walls 302 and 304, corners closed).
  static void GetJZMJ(double& area);
  // The balcony area: half the plan area of every balcony (type 901).
  static void GetCTMJ(double& area);
  // The site-levelling area: the building outline grown outward by 2 m.
  static void GetPZCDMJ(double& area);
  // The building outline grown outward by extension (mm; square corners).
  static void GetPZCDMJ(const double& extension, double& area);

  // Duplicates among the miscellaneous components (types 900 to 999:
  // balconies ...) of the working drawing, by the stacked-duplicate rule
  // (QzFindStackedRepeats). The rebar edition's list is the same.
  static void GetSCOCRepeat(std::vector<SLPubFun::ErrorInfo>& found);
  static void GetSCOCRepeat_GJ(std::vector<SLPubFun::ErrorInfo>& found) { GetSCOCRepeat(found); }
};
