/*
 * Maps a component type code to 0 or 1 with a range check and a fixed exception list; a code below
 * 100 leaves the caller's mode untouched.
 */
#include "suite/qzprojdb/CProjectGdtz.h"

#include <algorithm>
#include <iterator>

namespace {

constexpr int kWithoutElevation[] = {109, 110, 312, 407, 409, 510, 701, 713, 812, 818, 901, 902, 903, 904};

}  // namespace

BOOL CProjectGdtz::GetBgMode_ComType(int comType, int& mode) {
  if (comType < 100) return FALSE;
  const bool none = comType >= 1000 || std::find(std::begin(kWithoutElevation), std::end(kWithoutElevation),
                                                 comType) != std::end(kWithoutElevation);
  mode = none ? 0 : 1;
  return TRUE;
}
