/*
 * Scales a quantity by the number its unit text starts with: 12.5 in units of 10m gives 125.
 */
#include "suite/qzprojdata/CCalUnitManager.h"

#include <cmath>
#include <cwchar>

CCalUnitManager* CCalUnitManager::Instance() {
  static CCalUnitManager instance;
  return &instance;
}

double CCalUnitManager::UnitMultiplier(const CString& unit) {
  const wchar_t* s = unit.GetString();
  while (*s == L' ') ++s;
  // Without a leading digit the multiplier is 1; this also keeps wcstod from reading signs or
  // words such as inf.
  if (*s < L'0' || *s > L'9') return 1.0;
  wchar_t* end = nullptr;
  const double m = std::wcstod(s, &end);
  return std::isfinite(m) && m > 0.0 ? m : 1.0;
}

double CCalUnitManager::RevertQuantity(const CString& quantity, const CString& unit) const {
  const wchar_t* s = quantity.GetString();
  wchar_t* end = nullptr;
  const double q = std::wcstod(s, &end);
  if (end == s || !std::isfinite(q)) return 0.0;
  return q * UnitMultiplier(unit);
}
