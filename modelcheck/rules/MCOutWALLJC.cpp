/*
 * Tests whether walls cover the end segments of each opening. CheckFloor pairs openings with walls
 * in one spatial query, then GetWallCoveredPart projects a segment onto each wall of the same
 * level. The collected pieces are subtracted from the segment, and any remainder gives the
 * finding, so several walls may cover one segment together.
 */
#include "modelcheck/rules/MCOutWALLJC.h"

#include "modelcheck/rules/EntityFinding.h"
#include "suite/qzentities/CQzAcWall.h"
#include "suite/qzlogic/AreaOpr.h"
#include "suite/qzlogic/CGeLineOpr.h"
#include "suite/qzlogic/SLPubFun.h"

namespace CheckEntAttr {

namespace {

constexpr double kParallelAngle = 0.087;
constexpr double kParallelTolerance = 10.0;
constexpr double kOnLine = 10.0;
constexpr double kSubtractTolerance = 1.0;

}  // namespace

CCheckAttr* MakeMCOutWALLJC() { return new CMCOutWALLJC; }

int CMCOutWALLJC::GetWallCoveredPart(const CGeBorder& border, const CGeBorder& centre, CGeBorder& piece) {
  if (!border.IsParallelTo(centre, kParallelAngle, kParallelTolerance)) return 0;
  // Being parallel is not enough: a wall running alongside at a distance would otherwise count as
  // cover, so the segment's middle must also lie near the centre line.
  if (centre.GetClosestDist(border.GetPointLCent()) > kOnLine) return 0;
  AreaOpr::ProjectBorder(border, centre, piece, 0);
  return piece.IsNull() ? 0 : 1;
}

void CMCOutWALLJC::CheckFloor(int floorId, AcDbDatabase* floorDb, CheckFindingList& out) {
  AcArray<AcDbObjectId> walls, openings;
  SLPubFun::GetObjsOfKey(floorDb, CQzAcWall::desc(), walls);
  SLPubFun::GetObjsOfComtype(floorDb, {601, 602, 603, 604, 605}, openings);
  FilterIds(115, openings);
  if (openings.length() == 0) return;
  CIdMap map;
  SLPubFun::GetObjIn(openings, walls, map, 0.0);
  CGeLineOpr* lines = CGeLineOpr::Instance();
  for (int i = 0; i < map.GetSize(); ++i) {
    const AcDbObjectId opening = map.GetKeyAt(i);
    const int level = SLPubFun::GetLevel(opening);
    CArray<CGeBorder> borders;
    if (lines->CreateBorder(opening, borders, CGeLineOpr::kCentre) == 0) continue;
    const int n = borders.GetSize();
    const CGeBorder& first = borders[0];
    // The index is valid because an opening without segments was skipped above.
    const CGeBorder& last = borders[n - 1];
    CArray<CGeBorder> firstPieces, lastPieces;
    if (map.GetValueAt(i))
      for (const AcDbObjectId& wall : *map.GetValueAt(i)) {
        if (SLPubFun::GetLevel(wall) != level) continue;
        const CGeBorder centre = lines->CreateBorder(wall);
        CGeBorder piece;
        if (GetWallCoveredPart(first, centre, piece)) firstPieces.Add(piece);
        // With a single segment, first and last are the same one, so the second test is left out
        // here and in the subtraction below.
        if (n >= 2 && GetWallCoveredPart(last, centre, piece)) lastPieces.Add(piece);
      }
    CArray<CGeBorder> rest;
    // With no pieces the whole segment remains. A segment of 1000 covered over 900 leaves 100,
    // well above the tolerance of 1.0, and the opening is reported.
    CGeLineOpr::Subtract(first, firstPieces, rest, kSubtractTolerance);
    if (n >= 2) CGeLineOpr::Subtract(last, lastPieces, rest, kSubtractTolerance);
    if (rest.GetSize() > 0) out.Add(EntityFinding(floorId, opening, 115, L"超出墙净长范围"));
  }
}

}  // namespace CheckEntAttr
