/*
 * Keeps one shared result map with a separate flag, so a run that found nothing still counts as
 * having results.
 */
#include "modelcheck/ui/CloudCheckLastResults.h"

namespace cloudcheck {

namespace {
CCheckResultMap g_last;
bool g_held = false;
}  // namespace

CCheckResultMap& LastResults() { return g_last; }

bool HasLastResults() { return g_held; }

void KeepLastResults(const CCheckResultMap& results) {
  g_last.CopyFrom(results);
  g_held = true;
}

void ForgetLastResults() {
  g_last.RemoveAll();
  g_held = false;
}

}  // namespace cloudcheck
