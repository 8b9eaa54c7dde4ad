// Builds one floor's drawing from the roster: each component as the entity
// class of its type, on its family's layer, with its elevations.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/acad/db/database.h"
#include "samples/drawings/sample_roster.h"

// The drawing of floor, holding the components of that floor; nullptr with
// a message when the roster cannot be drawn (an opening without its wall).
std::unique_ptr<AcDbDatabase> BuildSampleFloor(const SampleFloor& floor, const std::vector<SampleComponent>& all,
                                               std::wstring& message);
// The same with the extras of the floor's components applied after every
// entity is drawn (an extra of a component of another floor is not used).
std::unique_ptr<AcDbDatabase> BuildSampleFloor(const SampleFloor& floor, const std::vector<SampleComponent>& all,
                                               const std::vector<SampleExtra>& extras, std::wstring& message);

// The layer of a component type's family ("QZ_墙" for walls ...).
std::wstring SampleLayerOf(int comType);
