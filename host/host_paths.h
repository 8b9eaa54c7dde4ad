// Where the host finds its module and the bundled sample.
#pragma once
#include <string>

#include "host/host_options.h"

namespace qzhost {

struct HostPaths {
  std::wstring programDir;  // the folder of qzhost (and of the module)
  std::wstring project;
  std::wstring sysdata;
};

// The project given, else "../samples/project" from the program's folder;
// the system data given, else the "sysdata" folder beside the project.
HostPaths ResolveHostPaths(const HostOptions& options);

}  // namespace qzhost
