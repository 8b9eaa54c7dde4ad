// The suite's component-parameter definitions as the input checks read
// them: which named text pattern a rebar parameter's value must match.
#pragma once
#include "platform/text/cstring.h"

class CQzComParamsOpr {
 public:
  // The pattern name (SL_UIFunction::CheckRegex_RegName) that the value of
  // the rebar parameter parmname must match, by what the parameter holds:
  //   "($zongjin$)"  bars by count: corner and middle bars of columns (jbzj,
  //                  bhzj, hbzj), top, bottom and side bars of beams (sbtcj,
  //                  xbtcj, zj, cmgj), the bars of a wall's hidden column (azzj);
  //   "($gujin$)"    stirrups (gj, lzgj);
  //   "($fenbujin$)" bars by spacing: slab top and bottom bars (sbgj, dbgj),
  //                  a wall's horizontal and vertical bars (spfbj, szfbj),
  //                  tie bars (lj).
  // Empty, no pattern, for any other parameter. Names match regardless of
  // case; the component type and sub-type choose nothing in this edition.
  static CString GetCheckReg(int comType, const CString& parmname, const CString& subComType);
};
