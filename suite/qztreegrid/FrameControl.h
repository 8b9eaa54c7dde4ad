// Kinds and states of the frame controls a button cell draws. The common
// ones (DFC_BUTTON, DFCS_BUTTONCHECK, DFCS_BUTTONPUSH, DFCS_CHECKED,
// DFCS_INACTIVE) come from the platform; the button cells also know these.
#pragma once
#include "platform/win/wingdi.h"
#include "platform/win/windef.h"

namespace qztreegrid {

inline constexpr UINT kDfcsButtonRadio = 0x0004;   // DFCS_BUTTONRADIO
inline constexpr UINT kDfcsButton3State = 0x0008;  // DFCS_BUTTON3STATE
// The bits of a state that say which kind of button it is.
inline constexpr UINT kDfcsButtonKindMask = 0x001F;

}  // namespace qztreegrid
