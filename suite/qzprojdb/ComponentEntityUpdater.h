// What a component entity takes from the project when it is refreshed
// (CQzAcEntity::UpdateFromDb): the name, type and floor of its component
// row. A label that is the component's name with a span note ("KL1(3A)")
// keeps its note. An entity whose component the project does not know, or
// with no project open, is left as it is (0).
#pragma once

namespace qzsuite {

// Installed when a project opens (OpenProject); more calls change nothing.
void InstallComponentEntityUpdater();

}  // namespace qzsuite
