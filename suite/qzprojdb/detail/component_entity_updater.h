// The refresh of a component entity from its project row
// (CQzAcEntity::UpdateFromDb): the entity takes its component's type and
// name. Installed when a project opens.
#pragma once

namespace qzsuite::projdb {

void InstallComponentEntityUpdater();

}  // namespace qzsuite::projdb
