/*
 * Masonry walls of one floor are judged one at a time. The beams found in a wall are narrowed to
 * those on its level and along its line, ring beams are split off, and the remaining beams are
 * joined into runs whose heights are cut out of the wall's elevation range. A wall is reported
 * when a remaining piece reaches the threshold and no ring beam is left. The helpers edit or fill
 * the id arrays they are given, so alignment has to come before the split, and the split before
 * the joining.
 */
#include "modelcheck/detailing/CheckQL.h"

#include <vector>

#include "modelcheck/detailing/EntityFindings.h"
#include "suite/qzentities/CQzAcLiang.h"
#include "suite/qzlogic/AreaOpr.h"
#include "suite/qzlogic/CFastBG.h"
#include "suite/qzlogic/CGeLineOpr.h"
#include "suite/qzlogic/SLPubFun.h"
#include "suite/qzshared/calc/qzcommon_number.h"
#include "suite/qzshared/text/qzcommon_text.h"

namespace CheckEntAttr {

namespace {

const std::vector<int> kMasonry{305, 304};
const std::vector<int> kBeams{101, 102, 104, 105, 107, 113};

double Projected(const CGeBorder& wallLine, const CGeBorder& line) {
  // A projection that fails counts as length 0, so the object falls short of half of a wall that
  // has any length.
  CGeBorder projection;
  return AreaOpr::ProjectBorder(wallLine, line, projection, 0) ? projection.GetLength() : 0.0;
}

}  // namespace

void CCheckQL::KeepAlignedObjects(const CGeBorder& wallLine, AcArray<AcDbObjectId>& ids) {
  // Walking backwards keeps the indexes still to be visited valid after removeAt.
  for (int i = ids.length() - 1; i >= 0; --i) {
    const CGeBorder line = CGeLineOpr::Instance()->CreateBorder(ids[i]);
    if (!line.IsParallelTo(wallLine, 0.001, 1.0) || !wallLine.IsBorderSubOn(line, 10.0)) ids.removeAt(i);
  }
}

void CCheckQL::KeepCoveringRingBeams(const CGeBorder& wallLine, AcArray<AcDbObjectId>& ids) {
  const double half = wallLine.GetLength() / 2.0;
  for (int i = ids.length() - 1; i >= 0; --i)
    if (Projected(wallLine, CGeLineOpr::Instance()->CreateBorder(ids[i])) < half) ids.removeAt(i);
}

void CCheckQL::CollectBeamRuns(const CGeBorder& wallLine, const AcArray<AcDbObjectId>& beams,
                               AcArray<AcDbObjectId>& out) {
  out.removeAll();
  AcArray<AcDbObjectId> rest = beams;
  const double half = wallLine.GetLength() / 2.0;
  // The first id leaves rest on each pass, so the loop ends; joined ids leave it too, so a beam
  // already in a run does not start another.
  while (!rest.isEmpty()) {
    const AcDbObjectId first = rest[0];
    rest.removeAt(0);
    CGeBorder joined;
    AcArray<AcDbObjectId> joinedIds;
    CGeLineOpr::Instance()->JoinEntOfSametype(first, rest, joined, joinedIds);
    for (const AcDbObjectId& id : joinedIds)
      for (int k = rest.length() - 1; k >= 0; --k)
        if (rest[k] == id) rest.removeAt(k);
    // The run is measured as a whole: on a 6000 mm wall two end-to-end beams of 1600 mm project
    // 3200 mm and count, though neither alone reaches 3000.
    if (Projected(wallLine, joined) >= half)
      for (const AcDbObjectId& id : joinedIds) out.append(id);
  }
}

void CCheckQL::CheckFloor(int floorId, AcDbDatabase* floorDb, CheckFindingList& out) {
  AcArray<AcDbObjectId> walls;
  SLPubFun::GetObjsOfComtype(floorDb, kMasonry, walls);
  FilterIds(119, walls);
  if (walls.isEmpty()) return;
  AcArray<AcDbObjectId> beams;
  SLPubFun::GetObjsOfComtype(floorDb, kBeams, beams);
  CIdMap inWall;
  SLPubFun::GetObjIn(walls, beams, inWall, 0.0);
  const CFastBG elevations(floorId);
  AcArray<AcDbObjectId> offenders;
  for (int w = 0; w < inWall.GetSize(); ++w) {
    const AcDbObjectId wall = inWall.GetKeyAt(w);
    const int level = SLPubFun::GetLevel(wall);
    const CGeBorder wallLine = CGeLineOpr::Instance()->CreateBorder(wall);
    double top = 0.0, bottom = 0.0;
    // Without elevations there is no height range to test, so the wall is passed over.
    if (!elevations.GetBG(wall, top, bottom)) continue;
    qzcommon::CRanges freeHeight;
    freeHeight.CombineRange(qzcommon::CRange(bottom, top));
    AcArray<AcDbObjectId> objects = *inWall.GetValueAt(w);
    SLPubFun::RemoveEntNotOnSameLevel(level, objects);
    KeepAlignedObjects(wallLine, objects);
    AcArray<AcDbObjectId> ringBeams;
    SLPubFun::GetObjsOfClass(objects, CQzAcQuanLiang::desc(), ringBeams);
    // Ring beams must leave objects before the runs are built; otherwise they would be joined with
    // other beams and cut the free height.
    for (const AcDbObjectId& ring : ringBeams)
      for (int k = objects.length() - 1; k >= 0; --k)
        if (objects[k] == ring) objects.removeAt(k);
    KeepCoveringRingBeams(wallLine, ringBeams);
    AcArray<AcDbObjectId> runs;
    CollectBeamRuns(wallLine, objects, runs);
    for (const AcDbObjectId& beam : runs) {
      double beamTop = 0.0, beamBottom = 0.0;
      if (elevations.GetBG(beam, beamTop, beamBottom))
        freeHeight.SubtractRange(qzcommon::CRange(beamBottom, beamTop), 1.0);
    }
    std::vector<qzcommon::CRange> ranges;
    freeHeight.Get(ranges);
    bool high = false;
    // One long piece is enough. A wall from 0 to 5000 with a beam from 2000 to 2400 keeps pieces
    // of about 2000 and 2600, both under 4000; without the beam the full 5000 counts.
    for (const qzcommon::CRange& r : ranges) high = high || r.GetLen() >= threshold;
    if (high && ringBeams.isEmpty()) offenders.append(wall);
  }
  CString message;
  message.Format(L"墙高超过%sm未设置圈梁", qzcommon::CStr(qzcommon::GetNear(threshold / 1000.0)));
  AddEntityFindings(floorId, offenders, 119, message, out);
}

CCheckAttr* MakeCCheckQL() {
  auto* rule = new CCheckQL;
  rule->threshold = 4000.0;
  return rule;
}

}  // namespace CheckEntAttr
