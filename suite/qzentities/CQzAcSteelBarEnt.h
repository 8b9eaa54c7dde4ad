// Rebar drawn in plan: an area (the region the bars cover) with the bar
// text (e.g. "C10@200"). Slab rebar (CQzAcBanJin), support bars on slabs
// and rafts (CQzAcChengJin, CQzAcChengJin_FB) and hanger bars (CQzAcDiaoJin)
// are rebar entities; the component tools skip them.
#pragma once
#include "suite/qzentities/CQzAcAreaEnt.h"

class CQzAcSteelBarEnt : public CQzAcAreaEnt {
  ACRX_DECLARE_MEMBERS(CQzAcSteelBarEnt);

 public:
  CString GetBarText() const { return barText_; }
  Acad::ErrorStatus SetBarText(const CString& text);

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;

 private:
  CString barText_;
};

class CQzAcBanJin : public CQzAcSteelBarEnt {
  ACRX_DECLARE_MEMBERS(CQzAcBanJin);

 public:
  // The layer of bars: 0 bottom, 1 top (面筋), as the slab rebar lies.
  int GetBarLayer() const { return barLayer_; }
  Acad::ErrorStatus SetBarLayer(int layer);

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;

 private:
  int barLayer_ = 0;
};

class CQzAcChengJin : public CQzAcSteelBarEnt {
  ACRX_DECLARE_MEMBERS(CQzAcChengJin);
};

class CQzAcChengJin_FB : public CQzAcSteelBarEnt {
  ACRX_DECLARE_MEMBERS(CQzAcChengJin_FB);
};

// Hanger bars where a secondary beam rests on a main beam: the bars tie the
// two beams, whose entities the hanger keeps (the main beam's drawn piece
// and the secondary beam).
class CQzAcDiaoJin : public CQzAcSteelBarEnt {
  ACRX_DECLARE_MEMBERS(CQzAcDiaoJin);

 public:
  // 1 and the two beams when the hanger has them.
  int GetBeams(AcDbObjectId& mainBeam, AcDbObjectId& secondaryBeam) const;
  Acad::ErrorStatus SetBeams(const AcDbObjectId& mainBeam, const AcDbObjectId& secondaryBeam);

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;

 private:
  AcDbObjectId main_;
  AcDbObjectId secondary_;
};
