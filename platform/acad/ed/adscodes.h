// The host's prompt and value codes (the "ads" numbering the module tests
// results against) and the plain value types of its editor functions.
#pragma once
#include "platform/acad/db/adesk.h"

using ads_real = double;
using ads_point = ads_real[3];
using ads_pointp = ads_real*;
// An entity or a selection set, as the editor hands it out.
using ads_name = Adesk::IntPtr[2];
using ads_namep = Adesk::IntPtr*;

// Results of the editor functions.
constexpr int RTNORM = 5100;   // the user answered
constexpr int RTNONE = 5000;   // an empty answer (Enter alone)
constexpr int RTERROR = -5001; // the call failed, or nothing was selected
constexpr int RTCAN = -5002;   // the user cancelled, or input ended
constexpr int RTREJ = -5003;   // the request was refused (bad arguments)
constexpr int RTFAIL = -5004;  // the link to the host failed
constexpr int RTKWORD = -5005; // the user typed one of the offered keywords

// Value types of a result buffer.
constexpr short RTREAL = 5001;
constexpr short RTPOINT = 5002;   // a 2D point
constexpr short RTSHORT = 5003;
constexpr short RTANG = 5004;
constexpr short RTSTR = 5005;
constexpr short RTENAME = 5006;
constexpr short RTPICKS = 5007;
constexpr short RT3DPOINT = 5009;
constexpr short RTLONG = 5010;
constexpr short RTVOID = 5014;
constexpr short RTNIL = 5019;
constexpr short RTT = 5021;

// Flags of acedInitGet: what the next prompt refuses or allows.
constexpr int RSG_NONULL = 0x01;  // Enter alone is not an answer
constexpr int RSG_NOZERO = 0x02;  // zero is refused
constexpr int RSG_NONEG = 0x04;   // negative values are refused
constexpr int RSG_NOLIM = 0x08;
constexpr int RSG_GETZ = 0x10;
constexpr int RSG_DASH = 0x20;
constexpr int RSG_2D = 0x40;
constexpr int RSG_OTHER = 0x80;   // any other text is returned as a keyword
