// The suite's component selection, as the host stands in for it: a window
// that names a component without a drawing entity (a finding made from the
// project data) asks for it, and the host prints which.
#pragma once

namespace qzhost {

// Registers the host's selection with the suite's callbacks.
void AddComponentSelection();

}  // namespace qzhost
