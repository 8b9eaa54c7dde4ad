/*
 * Sorts the meeting of two centre lines into a JoinType, trying parallel lines first, then
 * touching ends, and computing an intersection only when neither settles it.
 */
#include "otheritems/calc/EditOther_LineGJInfo.h"

#include <vector>

int CEditOther_LineGJInfo::GetJoinType(const CEditOther_LineGJInfo& other) const {
  const CGeBorder& a = m_centre;
  const CGeBorder& b = other.m_centre;
  const double bb = a.GetPointBegin().distanceTo(b.GetPointBegin());
  const double ee = a.GetPointEnd().distanceTo(b.GetPointEnd());
  const double be = a.GetPointBegin().distanceTo(b.GetPointEnd());
  const double eb = a.GetPointEnd().distanceTo(b.GetPointBegin());
  const double tol = kEndTolerance;
  // Parallel lines never reach the later tests. Lines from 0 to 1000 and from 1000 to 2000 on one
  // axis share an end, yet give kNoContact, because both end pairs must match.
  if (a.IsParallelTo(b, 0.001, 1.0)) return (bb < tol && ee < tol) || (be < tol && eb < tol) ? kCoincident : kNoContact;
  if (bb < tol || ee < tol || be < tol || eb < tol) return kEndToEnd;
  int count = 0;
  std::vector<AcGePoint3d> points;
  b.IntersectWith(a, count, points, 1.0);
  if (count == 0) return kNoContact;
  const AcGePoint3d& p = points.front();
  for (const AcGePoint3d& end : {a.GetPointBegin(), a.GetPointEnd(), b.GetPointBegin(), b.GetPointEnd()})
    if (p.distanceTo(end) < tol) return kEndOnLine;
  return kCrossing;
}
