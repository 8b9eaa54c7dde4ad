#include "host/host_paths.h"

#include <filesystem>
#include <system_error>

namespace qzhost {
namespace fs = std::filesystem;

namespace {

fs::path ProgramDir() {
  std::error_code ec;
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  return ec ? fs::current_path() : exe.parent_path();
}

std::wstring Absolute(const fs::path& p) {
  std::error_code ec;
  const fs::path full = fs::weakly_canonical(fs::absolute(p, ec), ec);
  return (ec ? p : full).wstring();
}

}  // namespace

HostPaths ResolveHostPaths(const HostOptions& options) {
  HostPaths paths;
  const fs::path programDir = ProgramDir();
  paths.programDir = programDir.wstring();
  const fs::path project =
      options.project.empty() ? programDir / ".." / "samples" / "project" : fs::path(options.project);
  paths.project = Absolute(project);
  paths.sysdata = options.sysdata.empty() ? Absolute(fs::path(paths.project).parent_path() / "sysdata")
                                          : Absolute(fs::path(options.sysdata));
  return paths;
}

}  // namespace qzhost
