/*
 * Holds the one shared formatter, created on first use and empty until set; callers get a copy.
 */
#include "reports/QuantityFormat.h"

namespace reports {
namespace {
QuantityFormatter& Slot() {
  static QuantityFormatter f;
  return f;
}
}  // namespace

void SetQuantityFormatter(QuantityFormatter formatter) { Slot() = std::move(formatter); }
QuantityFormatter GetQuantityFormatter() { return Slot(); }

}  // namespace reports
