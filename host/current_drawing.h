// The drawing of the project's current floor ("floor_<id>.dwg" in the
// project folder), opened as the host's current document when it exists.
#pragma once

namespace qzhost {
void OpenCurrentFloorDrawing();
void CloseCurrentDrawing();
}  // namespace qzhost
