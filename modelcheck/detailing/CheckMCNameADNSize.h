// Check type 105: a door, window or opening whose size text does not agree
// with its size parameters, or whose name's size (a four-digit group:
// width and height in hundreds of millimetres) does not agree with its size
// text. A project rule.
#pragma once
#include "modelcheck/engine/CheckAttr.h"

namespace CheckEntAttr {

class CCheckMCNameADNSize : public CCheckAttr {
 public:
  BOOL IsCheckType(int type) override { return type == 105; }
  void CheckProject(CheckFindingList& out) override;

  // 1 when the name holds no four-digit group, the size text is not
  // "<width>*<height>", or some group reads width / 100 and height / 100
  // (whole hundreds, truncated); 0 otherwise.
  static int NameMatchesSize(const CString& name, const CString& sizeText);
  // Whether a component of type comType (601, 602 or 604) with this name,
  // size text and section parameters (B, H for doors and windows; W, H1
  // for 604) offends. Size texts without "*" and other types never do.
  static bool Offends(int comType, const CString& name, const CString& sizeText, const CString& b, const CString& h,
                      const CString& w, const CString& h1);
};

// A new rule object for the engine's registration table.
CCheckAttr* MakeCCheckMCNameADNSize();

}  // namespace CheckEntAttr
