// A whole beam's drawn pieces, through the group that ties them.
#include "suite/qzarxcore/CQzAcDbOpenAction.h"
#include "suite/qzbeammodel/CLiangExport.h"
#include "suite/qzentities/CQzAcLiang.h"
#include "suite/qzentities/CQzAcLiangZZ.h"
#include "suite/qzrebarproj/GroupFun.h"

// The open action on the beam is a test of its kind and ends before the group is read.
int CLiangExport::GetLiang(const AcDbObjectId& beam, AcArray<AcDbObjectId>& pieces) {
  {
    TQzAcDbOpenAcTion<CQzAcLiangZZ> zz(beam);
    if (!zz) return 0;
  }
  AcDbObjectId group;
  AcArray<AcDbObjectId> members;
  if (!GroupFun::GetGroup(beam, group, members)) return 0;
  int added = 0;
  for (const AcDbObjectId& id : members) {
    // A member that does not open as CQzAcLiang is skipped and not counted; the others keep the
    // group's order.
    TQzAcDbOpenAcTion<CQzAcLiang> piece(id);
    if (!piece) continue;
    pieces.append(id);
    ++added;
  }
  return added;
}
