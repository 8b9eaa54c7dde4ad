// Beams of the drawing: component ids of drawn beam pieces and whole
// beams, and the suite's duplicate lists of beams (whole beams, kind 28)
// and coupling beams (kind 30) by the stacked-duplicate rule.
#pragma once
#include <vector>

#include "platform/acad/ge/vector3d.h"
#include "suite/qzlogic/SLPubFun.h"

class CLiangExport {
 public:
  // The component id, -1 for none.
  static int GetComId(const AcDbObjectId& id);
  // Appends the drawn pieces (CQzAcLiang) of a whole beam: the members of
  // the beam's group other than the beam itself, in the group's order.
  // The number appended (0 for an id that is no whole beam or is in no group).
  static int GetLiang(const AcDbObjectId& beam, AcArray<AcDbObjectId>& pieces);
  static void GetRepeated_Liang(std::vector<SLPubFun::ErrorInfo>& found);
  static void GetRepeated_LianLiang(std::vector<SLPubFun::ErrorInfo>& found);
};

// Slabs: the suite's duplicate list of slabs (kind 20); the other slab-like
// families it keeps (arched, sloped and odd slabs, stairs, rafts, pits and
// sumps) are no entity classes of this drawing model and give none.
class CBanExport {
 public:
  // A slab's plane: 1 with its upward normal and its kind number, 0 for a
  // flat slab (水平板) and 1 for a sloped one (斜板). The slope is the
  // component's parameter "pdjd", the angle to the horizontal in degrees
  // (none, or 0: flat), rising toward "pdfx", a plan direction in degrees
  // from the x axis (none: 0). 0 for an id that is no slab, or a slope that
  // is no number or not below 90 degrees.
  static int GetBanInfo(const AcDbObjectId& slab, AcGeVector3d& normal, int& kind);
  static void GetBanRepeated(std::vector<SLPubFun::ErrorInfo>& found);
  static void GetQBanRepeated(std::vector<SLPubFun::ErrorInfo>&) {}
  static void GetGBanRepeated(std::vector<SLPubFun::ErrorInfo>&) {}
  static void GetLXBanRepeated(std::vector<SLPubFun::ErrorInfo>&) {}
  static void GetLTRepeated(std::vector<SLPubFun::ErrorInfo>&) {}
  static void GetMTJCRepeated(std::vector<SLPubFun::ErrorInfo>& found);
  static void GetDKWRepeated(std::vector<SLPubFun::ErrorInfo>&) {}
  static void GetSTJSJRepeated(std::vector<SLPubFun::ErrorInfo>&) {}
  static void GetJKRepeated(std::vector<SLPubFun::ErrorInfo>&) {}
};
