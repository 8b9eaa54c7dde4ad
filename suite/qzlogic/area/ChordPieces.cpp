/*
 * Cuts each input segment at its chord fractions and records on every chord the segment's index
 * and the fractions it covers.
 */
#include "suite/qzlogic/area/ChordPieces.h"

namespace qzarea {

std::vector<ChordPiece> FlattenBorders(const CArray<CGeBorder>& borders, const Tolerances& tol) {
  std::vector<ChordPiece> pieces;
  for (int i = 0; i < borders.GetSize(); ++i) {
    const CGeBorder& b = borders[i];
    if (b.IsNull() || b.GetPlanLength() <= tol.point) continue;
    const std::vector<double> f = b.GetChordFractions(tol.chordSagitta, tol.chordAngle);
    const std::size_t last = f.size() - 1;
    // The ends come from the segment itself, so that segments meeting
    // there meet exactly.
    AcGePoint2d from = b.GetPointBegin().convert2d();
    for (std::size_t k = 1; k <= last; ++k) {
      const AcGePoint2d to = k == last ? b.GetPointEnd().convert2d() : b.GetPointAt(f[k]).convert2d();
      // Fractions 0, 0.5, 1 give spans 0 to 0.5 and 0.5 to 1. The index counts skipped segments
      // too, as RebuildRegion looks it up in the sources.
      pieces.push_back(ChordPiece{from, to, SourceSpan{i, f[k - 1], f[k]}});
      from = to;
    }
  }
  return pieces;
}

}  // namespace qzarea
