// qzhost: the host program that loads the module and runs its commands.
#include <cstdio>

#include "host/host_options.h"
#include "host/host_session.h"
#include "platform/text/encoding.h"

int main(int argc, char** argv) {
  qzhost::HostOptions options;
  std::wstring error;
  if (!qzhost::ParseHostOptions(argc, argv, options, error)) {
    std::fputs(qzplat::WideToUtf8(error + L"\n" + qzhost::HostUsage()).c_str(), stderr);
    return 2;
  }
  if (options.help) {
    std::fputs(qzplat::WideToUtf8(qzhost::HostUsage()).c_str(), stdout);
    return 0;
  }
  return qzhost::RunHost(options);
}
