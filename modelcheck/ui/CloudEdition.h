// The one edition test of the model check's windows: the rebar edition is
// run mode 1 (CProjectVar::RUNMODE_REBAR), every other mode the quantity
// edition, as the engine's default selection reads it. The remembered
// selection's key, the template prefix, the picker's filter and the type
// lists of the result filters all ask here.
#pragma once
#include "suite/qzprojdb/CProjectVar.h"

inline bool IsCloudRebarEdition() { return CProjectVar::Instance()->GetRunMode() == CProjectVar::RUNMODE_REBAR; }
