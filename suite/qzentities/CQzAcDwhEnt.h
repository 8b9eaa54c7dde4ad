// Openings: doors, windows and wall holes (CQzAcDwhEnt), and bay windows
// (CQzAcPc_Diff, a kind of its own, not an opening subclass). An opening
// lies on its host wall (GetHostObjId): its centre line runs along the
// wall's centre from GetOffset() for the opening's width; its band width
// is the wall's thickness. Sill and head are the bottom and top elevations.
#pragma once
#include "suite/qzentities/CQzAcOneLineEnt.h"

class CQzAcDwhEnt : public CQzAcOneLineEnt {
  ACRX_DECLARE_MEMBERS(CQzAcDwhEnt);

 public:
  // Distance from the host wall's start to the opening's start, mm.
  double GetOffset() const { return offset_; }
  Acad::ErrorStatus SetOffset(double offset);
  // The opening's width: the length of its centre line.
  double GetOpeningWidth() const;

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;

 private:
  double offset_ = 0.0;
};

class CQzAcPc_Diff : public CQzAcOneLineEnt {
  ACRX_DECLARE_MEMBERS(CQzAcPc_Diff);
};

// Attached layers of walls and columns: wall finishes and insulation. Their
// host is the wall (or column) they cover.
class CQzAcWallDerocate : public CQzAcOneLineEnt {
  ACRX_DECLARE_MEMBERS(CQzAcWallDerocate);
};

class CQzAcBwc : public CQzAcOneLineEnt {
  ACRX_DECLARE_MEMBERS(CQzAcBwc);
};
