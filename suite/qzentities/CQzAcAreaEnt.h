// Area components: a closed outline (bulges allowed) and a thickness (mm).
// Slabs (CQzAcBan), rafts (CQzAcMtjc), rooms (CQzAcRoom) and floor
// surfaces (CQzAcFloor) are area components.
#pragma once
#include <vector>

#include "platform/collections/acarray.h"
#include "suite/qzentities/CQzAcEntity.h"

class CQzAcAreaEnt : public CQzAcEntity {
  ACRX_DECLARE_MEMBERS(CQzAcAreaEnt);

 public:
  // At least three vertices; the outline is closed.
  Acad::ErrorStatus SetOutline(const AcDbPolyline& outline);
  // The thickness (板厚 / 厚度), mm.
  double GetHD() const { return thickness_; }
  Acad::ErrorStatus SetHD(double thickness);

  int GetBound(AcDbPolyline& outline) const override;
  Acad::ErrorStatus transformBy(const AcGeMatrix3d& m) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;

 private:
  std::vector<AcGePoint2d> points_;
  std::vector<double> bulges_;
  double thickness_ = 0.0;
};

class CQzAcBan : public CQzAcAreaEnt {
  ACRX_DECLARE_MEMBERS(CQzAcBan);
};

class CQzAcMtjc : public CQzAcAreaEnt {
  ACRX_DECLARE_MEMBERS(CQzAcMtjc);
};

class CQzAcRoom : public CQzAcAreaEnt {
  ACRX_DECLARE_MEMBERS(CQzAcRoom);
};

// A floor surface, with its upturn heights (起卷) along the edges, mm.
class CQzAcFloor : public CQzAcAreaEnt {
  ACRX_DECLARE_MEMBERS(CQzAcFloor);

 public:
  AcArray<int> GetQj() const { return qj_; }
  Acad::ErrorStatus SetQj(const AcArray<int>& values);

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;

 private:
  AcArray<int> qj_;
};
