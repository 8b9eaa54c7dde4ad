// Findings moved between the result windows by their enable mark: the
// result window hands the ignored ones (0) to the ignore list, the ignore
// list gives the restored ones (1) back.
#pragma once
#include "modelcheck/engine/CheckResultMap.h"

// Takes every finding whose enable is `enable` out of from's lists (the
// others keep their order) and merges them into `into` under their type,
// each type's taken last first.
void MoveFindingsWithEnable(CCheckResultMap& from, int enable, CCheckResultMap& into);
