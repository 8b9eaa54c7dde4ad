// Drawn beam pieces: one straight or arc piece of a beam, grouped with the
// beam's CQzAcLiangZZ in a group named "GJSL_LIANG_<component id>". Coupling
// beams, ring beams and lintels are beam pieces too.
#pragma once
#include "suite/qzentities/CQzAcOneLineEnt.h"

class CQzAcLiang : public CQzAcTrimableEnt {
  ACRX_DECLARE_MEMBERS(CQzAcLiang);

 public:
  // Set when the beam has been recognised as a reference source.
  int GetRecognise() const { return recognise_; }
  Acad::ErrorStatus SetRecognise(int recognise);
  // A sloped piece: its bottom and top at its end point (those at its
  // start are GetDiBG / GetDingBG); between them they run straight. A
  // piece without them is level.
  bool IsSloped() const { return sloped_; }
  double GetEndDiBG() const { return sloped_ ? endBottom_ : GetDiBG(); }
  double GetEndDingBG() const { return sloped_ ? endTop_ : GetDingBG(); }
  Acad::ErrorStatus SetEndBG(double bottom, double top);
  Acad::ErrorStatus ClearEndBG();

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;

 private:
  int recognise_ = 0;
  bool sloped_ = false;
  double endBottom_ = 0.0;
  double endTop_ = 0.0;
};

class CQzAcLianLiang : public CQzAcLiang {
  ACRX_DECLARE_MEMBERS(CQzAcLianLiang);
};

class CQzAcQuanLiang : public CQzAcLiang {
  ACRX_DECLARE_MEMBERS(CQzAcQuanLiang);
};

// A lintel; its host (GetHostObjId) is the opening it spans.
class CQzAcGuoLiang : public CQzAcLiang {
  ACRX_DECLARE_MEMBERS(CQzAcGuoLiang);
};

// The prefix of the beam groups' names.
constexpr const wchar_t* kQzBeamGroupPrefix = L"GJSL_LIANG_";
