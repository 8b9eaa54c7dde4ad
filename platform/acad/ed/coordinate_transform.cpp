#include "platform/acad/ed/coordinate_transform.h"

#include "platform/acad/ed/system_variables.h"

namespace {

struct Ucs {
  double origin[3], x[3], y[3], z[3];
};

Ucs CurrentUcs() {
  Ucs u{};
  qzplat::SysVarValue v;
  auto& vars = qzplat::SystemVariables::Instance();
  const auto read = [&](const wchar_t* name, double* out, double dx, double dy, double dz) {
    if (vars.Get(name, v)) {
      for (int i = 0; i < 3; ++i) out[i] = v.point[i];
    } else {
      out[0] = dx; out[1] = dy; out[2] = dz;
    }
  };
  read(L"UCSORG", u.origin, 0, 0, 0);
  read(L"UCSXDIR", u.x, 1, 0, 0);
  read(L"UCSYDIR", u.y, 0, 1, 0);
  u.z[0] = u.x[1] * u.y[2] - u.x[2] * u.y[1];
  u.z[1] = u.x[2] * u.y[0] - u.x[0] * u.y[2];
  u.z[2] = u.x[0] * u.y[1] - u.x[1] * u.y[0];
  return u;
}

// 0 world, 1 user; -1 for anything else.
int SystemOf(const resbuf* rb) {
  if (!rb || rb->restype != RTSHORT) return -1;
  return (rb->resval.rint == 0 || rb->resval.rint == 1) ? rb->resval.rint : -1;
}

}  // namespace

int acedTrans(const ads_point pt, const resbuf* from, const resbuf* to, int disp, ads_point result) {
  if (!pt || !result) return RTERROR;
  const int f = SystemOf(from), t = SystemOf(to);
  if (f < 0 || t < 0) return RTREJ;
  double p[3] = {pt[0], pt[1], pt[2]};
  if (f != t) {
    const Ucs u = CurrentUcs();
    double out[3];
    if (f == 1) {  // user to world
      for (int i = 0; i < 3; ++i)
        out[i] = (disp ? 0.0 : u.origin[i]) + u.x[i] * p[0] + u.y[i] * p[1] + u.z[i] * p[2];
    } else {  // world to user
      double d[3];
      for (int i = 0; i < 3; ++i) d[i] = p[i] - (disp ? 0.0 : u.origin[i]);
      out[0] = d[0] * u.x[0] + d[1] * u.x[1] + d[2] * u.x[2];
      out[1] = d[0] * u.y[0] + d[1] * u.y[1] + d[2] * u.y[2];
      out[2] = d[0] * u.z[0] + d[1] * u.z[1] + d[2] * u.z[2];
    }
    for (int i = 0; i < 3; ++i) p[i] = out[i];
  }
  for (int i = 0; i < 3; ++i) result[i] = p[i];
  return RTNORM;
}
