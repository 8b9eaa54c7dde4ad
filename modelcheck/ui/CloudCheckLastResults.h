// The findings of the model check's last run (or refresh) since the module
// was loaded, kept for the host's results service until the result window
// keeps them.
#pragma once
#include "modelcheck/engine/CheckResultMap.h"

namespace cloudcheck {
// The last results; empty and not held before the first run.
CCheckResultMap& LastResults();
// TRUE once a run has stored its results.
bool HasLastResults();
// Keeps a run's results (the lists are shared, not copied).
void KeepLastResults(const CCheckResultMap& results);
// Forgets them (the module's unload).
void ForgetLastResults();
}  // namespace cloudcheck
