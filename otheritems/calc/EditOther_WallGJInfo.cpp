/*
 * Fills a wall's record from its drawing entity, deriving the side borders of a straight wall and
 * reading those of a curved one.
 */
#include "otheritems/calc/EditOther_WallGJInfo.h"

#include <cmath>

#include "suite/qzarxcore/CQzAcDbOpenAction.h"
#include "suite/qzentities/CQzAcWall.h"
#include "suite/qzprojdb/CSLComponentManager.h"

namespace {
CGeBorder BorderOf(const QzBulgeSegment& s) { return CGeBorder(s.p0, s.p1, s.bulge); }
}  // namespace

int CEditOther_WallGJInfo::InitByObjId(AcDbObjectId id) {
  TQzAcDbOpenAcTion<CQzAcWall> wall(id, AcDb::kForRead, false);
  if (!wall) return 0;
  m_centre = BorderOf(wall->GetLCent());
  m_thickness = wall->GetQH();
  m_comId = wall->GetComId();
  if (std::fabs(m_centre.GetBulge()) < 0.0001) {
    // A quarter turn about Z points to the left of the drawing direction. A wall 200 thick running
    // along +X gets its left side 100 towards +Y and its right side 100 towards -Y.
    const AcGeVector3d side = m_centre.GetVectorBegin().rotateBy(AcGe::kPi / 2.0, AcGeVector3d::kZAxis);
    m_left = m_centre;
    m_left.MoveByZoom(side, m_thickness / 2.0);
    m_right = m_centre;
    m_right.MoveByZoom(-side, m_thickness / 2.0);
  } else {
    m_left = BorderOf(wall->GetLeftBorder());
    m_right = BorderOf(wall->GetRightBorder());
  }
  wall.Close();
  m_comType = m_comId >= 0 ? CSLComponentManager::Instance()->GetComType(m_comId) : 0;
  return 1;
}
