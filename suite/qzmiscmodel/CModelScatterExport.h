// The miscellaneous-component model's areas of the working drawing, m2.
#pragma once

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
};
