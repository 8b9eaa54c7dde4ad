// The library picker's messages to its owner window (sent, so they are
// handled before SendMessage returns; the answer is not used):
// - WM_OTHERITEM_QDRATION: a quota chosen under a bill item; wParam its
//   ration id (never 0), lParam 0;
// - WM_OTHERITEM_QD: a bill item; wParam its bill number, lParam its
//   nine-character node code, both zero-terminated wide texts of the
//   sender, valid only while the message is handled (the owner copies them);
// - WM_OTHERITEM_RATION: a quota of the quota page; wParam its ration id
//   (0 when the node carries none), lParam 0.
#pragma once
#include "platform/win/winuser.h"

inline constexpr UINT WM_OTHERITEM_QDRATION = WM_USER + 1;
inline constexpr UINT WM_OTHERITEM_QD = WM_USER + 2;
inline constexpr UINT WM_OTHERITEM_RATION = WM_USER + 3;
