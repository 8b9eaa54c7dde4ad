/*
 * Gives the reports their quantity formatter and starts the region-check service, and undoes both
 * in reverse order.
 */
#include "app/ReportsWiring.h"

#include "otheritems/OperateVariable.h"
#include "reports/QuantityFormat.h"
#include "reports/RegionCheckService.h"

void RegisterReports() {
  reports::SetQuantityFormatter([](const CString& text) { return COperateVariable::Instance()->FormatQuantity(text); });
  reports::RegisterRegionCheckService();
}

// Runs before the engine is released, so the formatter cannot reach a deleted engine.
void UnregisterReports() {
  reports::UnregisterRegionCheckService();
  reports::SetQuantityFormatter(nullptr);
}
