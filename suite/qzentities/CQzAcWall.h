// Walls: line components whose width is the wall thickness. An infill wall
// (CQzAcTcq) is a kind of wall.
#pragma once
#include "suite/qzentities/CQzAcOneLineEnt.h"

class CQzAcWall : public CQzAcTrimableEnt {
  ACRX_DECLARE_MEMBERS(CQzAcWall);

 public:
  // The thickness (墙厚), mm.
  double GetQH() const { return GetWidth(); }
  Acad::ErrorStatus SetQH(double thickness) { return SetWidth(thickness); }
};

class CQzAcTcq : public CQzAcWall {
  ACRX_DECLARE_MEMBERS(CQzAcTcq);
};
