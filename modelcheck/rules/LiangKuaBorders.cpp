/*
 * Opens the beam for read and converts each span's end points and bulge into a CGeBorder, keeping
 * what the caller's list already holds.
 */
#include "modelcheck/rules/LiangKuaBorders.h"

#include "suite/qzarxcore/CQzAcDbOpenAction.h"
#include "suite/qzentities/CQzAcLiangZZ.h"

int GetLiangKuaBorders(const AcDbObjectId& beam, CArray<CGeBorder>& borders) {
  TQzAcDbOpenAcTion<CQzAcLiangZZ> zz(beam);
  if (!zz) return 0;
  int added = 0;
  for (int i = 0; i < zz->GetKuaCount(); ++i) {
    const QzBulgeSegment s = zz->GetKua(i)->GetBorder();
    borders.Add(CGeBorder(s.p0, s.p1, s.bulge));
    ++added;
  }
  return added;
}
