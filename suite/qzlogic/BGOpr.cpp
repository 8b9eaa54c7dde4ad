/*
 * Reads bottom and top elevations of entities and lets component parameters override them.
 * GetBottomTop joins GetEntityBG with GetComBG, and GetEntBG, GetDingBG, GetDiBG and
 * CLineEntBG::GetDataFrom build on it. The two at-point readers share BottomTopAtPoint instead,
 * which also follows a slope. Results are flags, 1 for read and 0 for not, and must be tested
 * before the values are used.
 */
#include "suite/qzlogic/BGOpr.h"

#include <algorithm>
#include <cmath>
#include <cwchar>

#include "suite/qzarxcore/CQzAcDbOpenAction.h"
#include "suite/qzentities/Qzentities.h"
#include "suite/qzprojdb/CComponentsContainer.h"

namespace {

// The parameter as a number: 1 read, 0 absent, -1 present but not a number.
int ParamNumber(int comId, const wchar_t* name, double& value) {
  CString text;
  if (!CComponentsContainer::GetComAttribute(comId, name, text)) return 0;
  text.Trim();
  // Blank text counts as absent, not as malformed, so the entity's own value stays in force.
  if (text.IsEmpty()) return 0;
  wchar_t* end = nullptr;
  const double v = std::wcstod(text.GetString(), &end);
  // The whole text must be used up: "3000" reads as 3000, while "3000mm" stops at the first m and
  // gives -1.
  if (end == text.GetString() || *end != L'\0' || !std::isfinite(v)) return -1;
  value = v;
  return 1;
}

}  // namespace

int CEntBG::GetBG(double& value, int mode, int) const {
  if (mode == BG_DI) {
    value = bottom_;
    return 1;
  }
  if (mode == BG_DING) {
    value = top_;
    return 1;
  }
  return 0;
}

int BGOpr::GetEntityBG(const AcDbObjectId& id, double& bottom, double& top, int& comId) {
  TQzAcDbOpenAcTion<CQzAcEntity> ent(id);
  if (!ent) return 0;
  bottom = ent->GetDiBG();
  top = ent->GetDingBG();
  comId = ent->GetComId();
  return 1;
}

int BGOpr::GetComBG(int comId, ComBG& bg) {
  bg = ComBG();
  // Without a component there are no parameters to read, which is a success with both flags off.
  if (comId <= 0) return 1;
  const int b = ParamNumber(comId, CComParmsSet_ParmName::DiBG, bg.bottom);
  const int t = ParamNumber(comId, CComParmsSet_ParmName::DingBG, bg.top);
  if (b < 0 || t < 0) return 0;
  // An absent parameter leaves its value at 0.0, so the flag is what tells it from a parameter set
  // to 0.
  bg.hasBottom = b > 0;
  bg.hasTop = t > 0;
  return 1;
}

int BGOpr::GetBottomTop(const AcDbObjectId& id, double& bottom, double& top) {
  int comId = -1;
  if (!GetEntityBG(id, bottom, top, comId)) return 0;
  ComBG params;
  // By now bottom and top already hold the entity's own values, even if a malformed parameter
  // makes the result 0.
  if (!GetComBG(comId, params)) return 0;
  // Each value is overridden by itself: an entity at 0 to 3000 with only a top parameter of 2800
  // yields 0 to 2800.
  if (params.hasBottom) bottom = params.bottom;
  if (params.hasTop) top = params.top;
  return 1;
}

namespace {

// Bottom and top at a plan point (see BGOpr::GetDingBGAtPoint).
int BottomTopAtPoint(const AcDbObjectId& id, const AcGePoint3d& point, double& bottom, double& top) {
  int comId = -1;
  bool sloped = false;
  double b0 = 0, t0 = 0, b1 = 0, t1 = 0, f = 0;
  {
    TQzAcDbOpenAcTion<CQzAcEntity> ent(id);
    if (!ent) return 0;
    comId = ent->GetComId();
    // The end values begin equal to the start values; only a sloped piece replaces them.
    b0 = b1 = ent->GetDiBG();
    t0 = t1 = ent->GetDingBG();
    if (const CQzAcLiang* piece = CQzAcLiang::cast(ent.Get()); piece && piece->IsSloped()) {
      sloped = true;
      b1 = piece->GetEndDiBG();
      t1 = piece->GetEndDingBG();
      const AcGePoint3d s = piece->GetStartPt(), e = piece->GetEndPt();
      const double dx = e.x - s.x, dy = e.y - s.y, len2 = dx * dx + dy * dy;
      // For a piece from (0,0) to (4000,0), the point (1000,500) gives 4000000 / 16000000 = 0.25;
      // tops of 3000 and 3400 then interpolate to 3100. A piece without plan length takes its
      // start values.
      f = len2 > 0 ? ((point.x - s.x) * dx + (point.y - s.y) * dy) / len2 : 0.0;
      // This must come before the clamp, which would let a NaN through.
      if (!std::isfinite(f)) return 0;
      f = std::clamp(f, 0.0, 1.0);
    }
  }
  double pb = 0, pt = 0;
  const int hasB = comId > 0 ? ParamNumber(comId, CComParmsSet_ParmName::DiBG, pb) : 0;
  const int hasT = comId > 0 ? ParamNumber(comId, CComParmsSet_ParmName::DingBG, pt) : 0;
  if (hasB < 0 || hasT < 0) return 0;
  bottom = hasB ? pb : (sloped ? b0 + (b1 - b0) * f : b0);
  top = hasT ? pt : (sloped ? t0 + (t1 - t0) * f : t0);
  return 1;
}

}  // namespace

int BGOpr::GetDingBGAtPoint(const AcDbObjectId& id, const AcGePoint3d& point, double& value, int) {
  double b = 0, t = 0;
  if (!BottomTopAtPoint(id, point, b, t)) return 0;
  value = t;
  return 1;
}

int BGOpr::GetDiBGAtPoint(const AcDbObjectId& id, const AcGePoint3d& point, double& value, int) {
  double b = 0, t = 0;
  if (!BottomTopAtPoint(id, point, b, t)) return 0;
  value = b;
  return 1;
}

int BGOpr::GetEntBG(const AcDbObjectId& id, boost::shared_ptr<CEntBG>& bg) {
  bg.reset();
  double b = 0, t = 0;
  if (!GetBottomTop(id, b, t)) return 0;
  bg.reset(new CEntBG(b, t));
  return 1;
}

int BGOpr::GetDingBG(const AcDbObjectId& id, double& value, int) {
  double b = 0, t = 0;
  if (!GetBottomTop(id, b, t)) return 0;
  value = t;
  return 1;
}

int BGOpr::GetDiBG(const AcDbObjectId& id, double& value, int) {
  double b = 0, t = 0;
  if (!GetBottomTop(id, b, t)) return 0;
  value = b;
  return 1;
}

int CLineEntBG::GetDataFrom(const AcDbObjectId& id, int) {
  // Lowered first, so that after a failed read the getters return 0 and an empty vector instead of
  // the previous entity's numbers.
  read_ = false;
  {
    CQzAcDbOpenAction open;
    if (open.OpenEntity(id) != Acad::eOk) return 0;
    const AcDbEntity* e = open.GetEntity();
    if (!CQzAcOneLineEnt::cast(e) && !CQzAcMultiLineEnt::cast(e)) return 0;
  }
  if (!BGOpr::GetBottomTop(id, bottom_, top_)) return 0;
  read_ = true;
  return 1;
}

int CLineEntBG::GetDiBG(std::vector<double>& values) const {
  values.clear();
  if (!read_) return 0;
  // GetBottomTop gives one bottom for the whole entity, so both ends carry the same number.
  values = {bottom_, bottom_};
  return 1;
}

int CLineEntBG::GetDingBG(std::vector<double>& values) const {
  values.clear();
  if (!read_) return 0;
  values = {top_, top_};
  return 1;
}
