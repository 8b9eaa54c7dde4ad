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

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;

 private:
  int recognise_ = 0;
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
