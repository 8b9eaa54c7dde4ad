#include "platform/acad/ed/resbuf.h"

#include <cstdlib>
#include <cstring>
#include <cwchar>

namespace {

bool IsKnownType(int type) {
  switch (type) {
    case RTREAL: case RTPOINT: case RTSHORT: case RTANG: case RTSTR:
    case RTENAME: case RTPICKS: case RT3DPOINT: case RTLONG: case RTVOID:
    case RTNIL: case RTT: case RTNONE:
      return true;
    default:
      return false;
  }
}

}  // namespace

resbuf* acutNewRb(int type) {
  if (!IsKnownType(type)) return nullptr;
  auto* rb = static_cast<resbuf*>(std::calloc(1, sizeof(resbuf)));
  if (rb) rb->restype = static_cast<short>(type);
  return rb;
}

int acutRelRb(resbuf* rb) {
  while (rb) {
    resbuf* next = rb->rbnext;
    if (rb->restype == RTSTR) std::free(rb->resval.rstring);
    std::free(rb);
    rb = next;
  }
  return RTNORM;
}

ACHAR* acutNewString(const ACHAR* text) {
  if (!text) return nullptr;
  const std::size_t n = std::wcslen(text) + 1;
  auto* copy = static_cast<ACHAR*>(std::malloc(n * sizeof(ACHAR)));
  if (copy) std::memcpy(copy, text, n * sizeof(ACHAR));
  return copy;
}

void acutDelString(ACHAR*& text) {
  std::free(text);
  text = nullptr;
}
