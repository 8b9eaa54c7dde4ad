// Translation of points between the world (RTSHORT 0) and the user
// coordinate system (RTSHORT 1), which the system variables UCSORG, UCSXDIR
// and UCSYDIR describe. disp non-zero: pt is a displacement, so the origin
// does not take part. Other systems are refused with RTREJ.
#pragma once
#include "platform/acad/ed/resbuf.h"

int acedTrans(const ads_point pt, const resbuf* from, const resbuf* to, int disp, ads_point result);
