/*
 * Keeps a beam's spans beside the centre polyline and width of its base class. A span holds its
 * own centre segment and a list of named texts, searched in order without regard to case. Picking
 * measures from a point to the span segments, and a transform has to move these segments along
 * with the base's centre line so that the two stay together. Reading builds a new span list and
 * swaps it in at the end.
 */
#include "suite/qzentities/CQzAcLiangZZ.h"

#include <algorithm>
#include <cmath>

ACRX_DEFINE_MEMBERS(CQzAcLiangZZ, CQzAcMultiLineEnt)

const wchar_t* const CQzAcLiangZZ::LIANGZZ_NAME = L"CQzAcLiangZZ";

int CQzAcLiangKua::GetValue(const wchar_t* field, CString& value) const {
  value.Empty();
  for (const auto& [name, text] : values_)
    if (name.CompareNoCase(field ? field : L"") == 0) {
      value = text;
      return 1;
    }
  return 0;
}

void CQzAcLiangKua::SetValue(const wchar_t* field, const CString& value) {
  for (auto& [name, text] : values_)
    if (name.CompareNoCase(field ? field : L"") == 0) {
      // The stored name keeps its first spelling: setting "KJ" after "kj" changes the text under
      // "kj" and adds no second entry.
      text = value;
      return;
    }
  values_.emplace_back(CString(field ? field : L""), value);
}

bool CQzAcLiangKua::operator==(const CQzAcLiangKua& o) const {
  // The texts are compared as lists, so equal fields added in a different order make two spans
  // unequal.
  return border_.p0 == o.border_.p0 && border_.p1 == o.border_.p1 && border_.bulge == o.border_.bulge &&
         values_ == o.values_;
}

const CQzAcLiangKua* CQzAcLiangZZ::GetKua(int index) const {
  if (index < 0 || index >= GetKuaCount()) return nullptr;
  // Points into kuas_: SetKuas or a read makes it invalid, while SetKuaValue edits the span in
  // place.
  return &kuas_[static_cast<std::size_t>(index)];
}

Acad::ErrorStatus CQzAcLiangZZ::SetKuas(std::vector<CQzAcLiangKua> kuas) {
  QZ_ASSERT_WRITE();
  kuas_ = std::move(kuas);
  return Acad::eOk;
}

Acad::ErrorStatus CQzAcLiangZZ::SetKuaValue(int index, const wchar_t* field, const CString& value) {
  QZ_ASSERT_WRITE();
  if (index < 0 || index >= GetKuaCount()) return Acad::eInvalidIndex;
  kuas_[static_cast<std::size_t>(index)].SetValue(field, value);
  return Acad::eOk;
}

int CQzAcLiangZZ::GetClickedKua(const AcGePoint3d& point, int& index) const {
  const AcGePoint2d p(point.x, point.y);
  // Starting at half the width makes this the pick limit: with width 300, a point 150 off the
  // centre is hit and one 151 off is not.
  double best = GetWidth() / 2.0;
  int found = -1;
  for (int i = 0; i < GetKuaCount(); ++i) {
    const QzBulgeSegment s = kuas_[static_cast<std::size_t>(i)].GetBorder();
    double d = 0.0;
    if (!s.isArc()) {
      const AcGeVector2d u = s.p1 - s.p0;
      const double len2 = u.lengthSqrd();
      // Clamping t measures to the nearer end beyond the segment, so a point up to half the width
      // past a beam end still hits. A zero-length segment is treated as its start point.
      const double t = len2 > 0.0 ? std::clamp((p - s.p0).dotProduct(u) / len2, 0.0, 1.0) : 0.0;
      d = (s.p0 + u * t).distanceTo(p);
    } else {
      // Distance to the arc: radial when the point lies within the sweep, else to the nearer end.
      const double r = s.radius();
      const AcGePoint2d c = s.center();
      d = std::min(p.distanceTo(s.p0), p.distanceTo(s.p1));
      if (s.fractionOf(c + (p - c).normal() * r, 1e-6) >= 0.0) d = std::min(d, std::fabs(p.distanceTo(c) - r));
    }
    // With <= a tie goes to the later span: for spans 0 to 4000 and 4000 to 8000 along X, the
    // point (4000, 50) is 50 from both and gives index 1.
    if (d <= best) {
      best = d;
      found = i;
    }
  }
  if (found < 0) return 0;
  index = found;
  return 1;
}

Acad::ErrorStatus CQzAcLiangZZ::transformBy(const AcGeMatrix3d& m) {
  // The base goes first because it does the write and matrix checks; if it refuses, the spans must
  // not move either.
  const Acad::ErrorStatus es = CQzAcMultiLineEnt::transformBy(m);
  if (es != Acad::eOk) return es;
  AcGeVector3d x = AcGeVector3d::kXAxis, y = AcGeVector3d::kYAxis;
  x.transformBy(m);
  y.transformBy(m);
  // A mirror reverses the turning direction of arcs. Mirroring X gives x = (-1, 0), y = (0, 1) and
  // a cross product of -1, so bulge 0.5 becomes -0.5. Scale needs no correction, as a bulge
  // depends on the sweep angle alone.
  const bool flips = x.crossProduct(y).z < 0.0;
  for (CQzAcLiangKua& k : kuas_) {
    QzBulgeSegment s = k.GetBorder();
    AcGePoint3d a(s.p0.x, s.p0.y, 0.0), b(s.p1.x, s.p1.y, 0.0);
    a.transformBy(m);
    b.transformBy(m);
    k.SetBorder({AcGePoint2d(a.x, a.y), AcGePoint2d(b.x, b.y), flips ? -s.bulge : s.bulge});
  }
  return Acad::eOk;
}

Acad::ErrorStatus CQzAcLiangZZ::dwgOutFields(AcDbDwgFiler* filer) const {
  if (CQzAcMultiLineEnt::dwgOutFields(filer) != Acad::eOk) return filer->filerStatus();
  filer->writeInt32(kQzEntityVersion);
  filer->writeInt32(GetKuaCount());
  for (const CQzAcLiangKua& k : kuas_) {
    const QzBulgeSegment s = k.GetBorder();
    filer->writePoint2d(s.p0);
    filer->writePoint2d(s.p1);
    filer->writeDouble(s.bulge);
    filer->writeInt32(static_cast<Adesk::Int32>(k.GetValues().size()));
    for (const auto& [name, text] : k.GetValues()) {
      filer->writeString(name.str());
      filer->writeString(text.str());
    }
  }
  return filer->filerStatus();
}

Acad::ErrorStatus CQzAcLiangZZ::dwgInFields(AcDbDwgFiler* filer) {
  if (CQzAcMultiLineEnt::dwgInFields(filer) != Acad::eOk || QzReadEntityVersion(filer) != Acad::eOk)
    return filer->filerStatus();
  Adesk::Int32 n = 0;
  if (filer->readCount(&n, 4) != Acad::eOk) return filer->filerStatus();
  std::vector<CQzAcLiangKua> kuas;
  for (Adesk::Int32 i = 0; i < n; ++i) {
    QzBulgeSegment s;
    Adesk::Int32 values = 0;
    filer->readPoint2d(&s.p0);
    filer->readPoint2d(&s.p1);
    filer->readDouble(&s.bulge);
    if (filer->readCount(&values, 2) != Acad::eOk) return filer->filerStatus();
    CQzAcLiangKua k(s);
    for (Adesk::Int32 v = 0; v < values; ++v) {
      CString name, text;
      filer->readString(&name);
      filer->readString(&text);
      if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
      // Going through SetValue merges names that differ in case alone; the later text wins.
      k.SetValue(name, text);
    }
    kuas.push_back(std::move(k));
  }
  // Reached after all spans have been read, so a failed read keeps the old list.
  kuas_ = std::move(kuas);
  return Acad::eOk;
}
