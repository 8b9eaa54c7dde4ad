// Layers of component entities.
#pragma once
#include "platform/acad/db/object_id.h"

namespace QzLayer {

// Moves the entity to the layer of its database, creating the layer with the
// colour index when it is missing: true when the entity is on it.
bool SetLayer(const AcDbObjectId& id, const wchar_t* layer, int colorIndex);

}  // namespace QzLayer
