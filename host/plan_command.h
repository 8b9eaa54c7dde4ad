// The host's plan-view command: PLAN with the options 当前UCS (C), UCS (U)
// and 世界 (W) turns the view to look straight down (VIEWDIR 0,0,1).
#pragma once

namespace qzhost {

void AddPlanCommand();

}  // namespace qzhost
