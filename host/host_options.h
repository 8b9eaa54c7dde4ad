// The command line of qzhost:
//   qzhost [--project DIR] [--sysdata DIR] [--script FILE] [--runmode N] [--floor ID] [--ole-fails] [--no-excel]
#pragma once
#include <optional>
#include <string>

namespace qzhost {

struct HostOptions {
  std::wstring project;   // empty: the bundled sample beside the program
  std::wstring sysdata;   // empty: the "sysdata" folder beside the project
  std::wstring script;    // empty: the terminal
  std::optional<int> runMode;
  std::optional<int> floor;  // the floor opened first, in place of the one the project names
  bool oleFails = false;  // start as if COM could not start (the module stays inert)
  bool noExcel = false;   // the spreadsheet application cannot be started
  bool help = false;
};

// False with a message in error for an unknown option or a missing value.
bool ParseHostOptions(int argc, char** argv, HostOptions& options, std::wstring& error);
const wchar_t* HostUsage();

}  // namespace qzhost
