// Result buffers: one typed value each, chained into lists. Texts in a
// result buffer are allocated by the host (acutNewString) and freed with
// the buffer (acutRelRb) or by acutDelString.
#pragma once
#include "platform/acad/ed/adscodes.h"

struct ads_binary {
  short clen;
  char* buf;
};

union ads_u_val {
  ads_real rreal;
  ads_real rpoint[3];
  short rint;
  ACHAR* rstring;
  Adesk::IntPtr rlname[2];
  Adesk::Int32 rlong;
  Adesk::Int64 mnInt64;
  ads_binary rbinary;
};

struct resbuf {
  resbuf* rbnext;
  short restype;
  ads_u_val resval;
};

// A zeroed buffer of the given type; null for an unknown type.
resbuf* acutNewRb(int type);
// Frees the whole chain from rb on, with the texts its RTSTR buffers own.
int acutRelRb(resbuf* rb);
// A copy of text that a result buffer may own; null for null.
ACHAR* acutNewString(const ACHAR* text);
void acutDelString(ACHAR*& text);
