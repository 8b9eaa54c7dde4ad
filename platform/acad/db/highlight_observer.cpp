#include "platform/acad/db/highlight_observer.h"

namespace qzplat {
namespace {
HighlightObserver& Observer() {
  static HighlightObserver observer;  // user-interface thread only
  return observer;
}
}  // namespace

void SetHighlightObserver(HighlightObserver observer) { Observer() = std::move(observer); }

void NotifyHighlight(const AcDbEntity& entity, bool on) {
  if (Observer()) Observer()(entity, on);
}

}  // namespace qzplat
