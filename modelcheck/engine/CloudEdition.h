// The one edition test of the model check: the rebar edition is run mode 1
// (CProjectVar::RUNMODE_REBAR), every other mode the quantity edition. The
// engine's default selection, the rules that differ by edition, the
// remembered selection's key, the template prefix, the picker's filter and
// the type lists of the result filters all ask here.
#pragma once
#include "suite/qzprojdb/CProjectVar.h"

inline bool IsCloudRebarEdition(int runMode) { return runMode == CProjectVar::RUNMODE_REBAR; }
inline bool IsCloudRebarEdition() { return IsCloudRebarEdition(CProjectVar::Instance()->GetRunMode()); }
