/*
 * Measures the lifetime of a CTiming object and adds it to a process-wide table keyed by group and
 * name. The destructor writes and Total reads, both under one mutex, so probes may end on several
 * threads.
 */
#include "suite/qzutil/CTiming.h"

#include <map>
#include <mutex>
#include <utility>

namespace {

struct Sum {
  double seconds = 0.0;
  int count = 0;
};

std::mutex g_mutex;
// The table is built on first use, so it does not depend on the initialisation order of other
// files.
std::map<std::pair<std::wstring, std::wstring>, Sum>& Sums() {
  static std::map<std::pair<std::wstring, std::wstring>, Sum> sums;
  return sums;
}

}  // namespace

CTiming::CTiming(const CString& name, bool enabled, const CString& group, bool)
    : name_(name), group_(group), enabled_(enabled), start_(std::chrono::steady_clock::now()) {}

CTiming::~CTiming() {
  if (!enabled_) return;
  // Taken before the lock, so that waiting for other threads is not counted.
  const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
  std::lock_guard<std::mutex> lock(g_mutex);
  // A new key starts as a zero Sum.
  Sum& sum = Sums()[{group_.str(), name_.str()}];
  sum.seconds += s;
  ++sum.count;
}

double CTiming::Total(const CString& group, const CString& name, int* count) {
  std::lock_guard<std::mutex> lock(g_mutex);
  const auto it = Sums().find({group.str(), name.str()});
  if (count) *count = it == Sums().end() ? 0 : it->second.count;
  return it == Sums().end() ? 0.0 : it->second.seconds;
}
