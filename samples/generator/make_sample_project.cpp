// Builds a sample project database from the readable sources:
//   qzsample_generator --src DIR --out PROJECTDIR [--set NAME=VALUE]...
// An existing project.qzdb in PROJECTDIR is replaced; on failure none is left.
#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/text/encoding.h"
#include "samples/generator/sample_project_builder.h"
#include "suite/qzprojdb/ProjectSession.h"

namespace {

int Fail(const CString& message) {
  std::fprintf(stderr, "qzsample_generator: %s\n", message.ToUtf8().c_str());
  return 1;
}

}  // namespace

// Arguments are read as name and value pairs. The project file is then removed, created, opened
// and filled, and the exit code is 0 only when all of these steps succeed.
int main(int argc, char** argv) {
  qzsample::BuildOptions options;
  std::string out;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    // This runs before the name is looked at, so a lone unknown argument at the end is reported as
    // lacking its value.
    if (i + 1 >= argc) return Fail(CString(L"missing value after ") + CString(arg));
    const std::string value = argv[++i];
    if (arg == "--src") {
      options.sourceDir = value;
    } else if (arg == "--out") {
      out = value;
    } else if (arg == "--set") {
      // Only the first '=' separates, so "A=B=C" sets A to "B=C".
      const auto eq = value.find('=');
      if (eq == std::string::npos) return Fail(L"--set takes NAME=VALUE");
      options.infoOverrides.emplace_back(CString(value.substr(0, eq)), CString(value.substr(eq + 1)));
    } else {
      return Fail(CString(L"unknown argument ") + CString(arg));
    }
  }
  if (options.sourceDir.empty() || out.empty()) return Fail(L"usage: --src DIR --out PROJECTDIR [--set NAME=VALUE]...");

  const CString projectDir(out);
  const std::filesystem::path file = std::filesystem::path(out) / qzplat::WideToUtf8(qzsuite::kProjectDbFileName);
  std::error_code ec;
  std::filesystem::remove(file, ec);

  CString error;
  // Each step needs the one before it, and && stops at the first failure, leaving that step's text
  // in error.
  bool ok = qzsuite::CreateProject(projectDir, error) && qzsuite::OpenProject({projectDir, CString(), CString()}, error) &&
            qzsample::FillSampleProject(options, error);
  // Closing comes before the removal below, because an open database file cannot be deleted on
  // Windows.
  qzsuite::CloseProject();
  if (!ok) {
    std::filesystem::remove(file, ec);
    return Fail(error);
  }
  return 0;
}
